/*
 * Stores the platform clock's current reading in seconds.
 */
#include "ZAVLIB/ZAV_TimeStamp.h"

#include "ZAV_Platform/Core/Clock.h"

void ZAV_TimeStamp::ZAV_SetToNow() { ZAV_Seconds = platform::Now(); }
