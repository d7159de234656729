#pragma once
// Whole gain sets for the six controllers of the command record: the "Low",
// "Medium" and "High" buttons, the "Sensitivity" slider (0..100, a geometric
// blend from the "Low" to the "High" gains) and auto-sensitivity from the
// airspeed (slow flight gets "High", fast flight "Low").
//
// Every gain and the sensitivity are written as fresh stamped values, so the
// record's merge carries them to the threads. Rows whose auto-sensitivity-off
// flag is set (ZAV_AutoSensitivityOff.h) are left alone, except Steering,
// which has no flag and is always written. The caller sends the record on.

#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"

void ZAV_SetGainsLow(ZAV_AutopilotCommand& command);
void ZAV_SetGainsMedium(ZAV_AutopilotCommand& command);
void ZAV_SetGainsHigh(ZAV_AutopilotCommand& command);

// s is clamped to 0..100; the record's sensitivity receives the clamped value.
void ZAV_SetSensitivity(ZAV_AutopilotCommand& command, int s);
// 100 below 400 knots, falling linearly to 0 at 2000 knots and beyond.
void ZAV_SetSensitivityFromSpeed(ZAV_AutopilotCommand& command, double knots);
// The sensitivity that ZAV_SetSensitivityFromSpeed uses.
int ZAV_SensitivityFromSpeed(double knots);

// a at x = lo, b at x = hi, a constant ratio per step in between; a and b of
// the same sign.
double ZAV_GeometricInterpolation(double a, double b, int lo, int hi, int x);
