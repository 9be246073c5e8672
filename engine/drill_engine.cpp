// Placeholder so that the libraries link while the engine is being written.
#include "drill_engine.h"

DrillEngine::DrillEngine(DrillDisplay& display) : display_(display) {}
void DrillEngine::Start(const std::string&) {}
void DrillEngine::PressButton() {}
void DrillEngine::Reset() {}
DrillSettings DrillEngine::GetSettings() const {
    return settings_;
}
void DrillEngine::ApplySettings(const DrillSettings& settings) {
    settings_ = settings;
}
bool DrillEngine::CanStart() const {
    return true;
}
bool DrillEngine::CanReset() const {
    return true;
}
bool DrillEngine::CanOpenOptions() const {
    return true;
}
