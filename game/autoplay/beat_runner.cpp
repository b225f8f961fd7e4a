#include "game/autoplay/beat_runner.hpp"

namespace autoplay {

namespace {
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
}  // namespace

std::unique_ptr<BeatRunner> makeRunner(const Beat& beat) {
  return std::visit(Overloaded{
                        [](const GoTo& a) { return makeGoToRunner(a); },
                        [](const Look& a) { return makeLookRunner(a); },
                        [](const Use& a) { return makeUseRunner(a); },
                        [](const PickUp& a) { return makePickUpRunner(a); },
                        [](const Swing& a) { return makeSwingRunner(a); },
                        [](const Wait& a) { return makeWaitRunner(a); },
                        [](const Notes& a) { return makeNotesRunner(a); },
                        [](const Flee& a) { return makeFleeRunner(a); },
                        [](const Survive& a) { return makeSurviveRunner(a); },
                        [](const Click& a) { return makeClickRunner(a); },
                        [](const Press& a) { return makePressRunner(a); },
                        [](const Idle& a) { return makeIdleRunner(a); },
                        [](const Face& a) { return makeFaceRunner(a); },
                    },
                    beat.action);
}

}  // namespace autoplay
