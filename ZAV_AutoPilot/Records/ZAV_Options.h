#pragma once
// The process-wide options. The user interface sets them, any thread reads
// them at any time, always with interlocked (atomic) operations. Each starts
// at its default on every run: nothing is kept between runs.

#include <atomic>

inline std::atomic<bool> ZAV_ScanHUDEnabled{true};              // "Scan HUD": the HUD thread reads the screen
inline std::atomic<bool> ZAV_SaveBitmapsEnabled{false};         // "Save bitmaps": dump every capture to a file
inline std::atomic<bool> ZAV_BeepsEnabled{false};               // "Beeps": diagnostic tones of the worker threads
inline std::atomic<bool> ZAV_AutoSensitivityEnabled{true};      // "Auto-Sensitivity": gains follow the airspeed
inline std::atomic<bool> ZAV_COMAPIReadingEnabled{true};        // "COMAPI": the COM interface thread reads
inline std::atomic<bool> ZAV_ProbeAboveCentre{false};           // probe the terrain above the screen centre
inline std::atomic<bool> ZAV_FastCOMAPI{false};                 // a COM reading every 1 s instead of 10 s
inline std::atomic<bool> ZAV_FlashStickPositionEnabled{false};  // "Flash stick position"
inline std::atomic<bool> ZAV_FlightDataRecorderEnabled{false};  // "Flight data recorder"
inline std::atomic<bool> ZAV_FlyInvertedEnabled{false};         // "Fly inverted"
inline std::atomic<bool> ZAV_GroundHuggingEnabled{false};       // "Ground hugging"
inline std::atomic<bool> ZAV_MarkerTonesEnabled{true};          // "Marker tones"
inline std::atomic<bool> ZAV_AidedApproachEnabled{true};        // "Aided approach": join the final, drift, flare
