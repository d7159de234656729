#pragma once
// The data resources compiled into the program (our stand-in for
// FindResource, LoadResource and LockResource on the program's own module).
// The build turns resources/ZAV_MatchCharacters_151.bin into resource 151 of
// type "binary".

#include <span>
#include <string_view>

// The resource's bytes, or an empty span when the program has no such resource.
std::span<const unsigned char> ZAV_FindResource(int id, std::string_view type);
