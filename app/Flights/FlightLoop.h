#pragma once
// One loop for a headless flight of the whole program: a simulated clock of
// its own, the program made (HeadlessProgram), a look every quarter of a
// virtual second, a row every 10 s and at the end, and the outcome every
// flight records (FlightOutcome). A hold or a mission plugs in what it
// starts, watches and judges (FlightLoop::Part).
// Fly() installs its own simulated clock: call it from a thread with no
// clock installed and no platform threads running.

#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "app/Flights/FlightOutcome.h"
#include "app/Flights/FlightSampler.h"
#include "app/Flights/HeadlessProgram.h"
#include "app/Flights/ProgramSetup.h"

namespace ornavel {

class FlightLoop {
 public:
  static constexpr unsigned kSampleMilliseconds = 250;

  // One look at the flight.
  struct Look {
    double elapsedS = 0.0;  // since the first look's period began
    simulator::TruthSnapshot truth;
    bool timeUp = false;  // the flight's time has run out
  };

  // What a flight plugs in.
  class Part {
   public:
    virtual ~Part() = default;
    // Before the first look, as the pilot starts it: buttons pressed, a plan sent.
    virtual void Start(HeadlessProgram& program, FlightSampler* sampler) = 0;
    // Every look, after the outcome's crash and the sample; whether the
    // flight is done (it ends after this look's row).
    virtual bool Observe(HeadlessProgram& program, const Look& look, FlightSampler* sampler) = 0;
    // Every 10 s and at the last look.
    virtual void Row(HeadlessProgram& program, const Look& look) = 0;
    // After the last look, the program still there; the outcome filled.
    virtual void End(HeadlessProgram& program, FlightOutcome& outcome) = 0;
  };

  // seconds: the flight ends at the look that reaches it, if not before.
  // sampled: the track and targets taken for charts (FlightOutcome::samples).
  FlightLoop(ProgramSetup setup, double seconds, bool sampled);

  // Flies with the part, filling outcome.
  void Fly(Part& part, FlightOutcome& outcome) const;

 private:
  ProgramSetup setup_;
  double seconds_;
  bool sampled_;
};

}  // namespace ornavel
