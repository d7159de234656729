#pragma once
// The program's web site, where its help lives, and the address for comments.

#include <QWidget>

namespace ui {

inline constexpr const char* kWebSite = "https://ornavel.example.org/";
inline constexpr const char* kCommentsAddress = "comments@ornavel.example.org";

// Opens the web site in the desktop's browser; when that can't be done, a
// message box (over `parent`) gives the address instead.
void OpenWebSite(QWidget* parent);

}  // namespace ui
