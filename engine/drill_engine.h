#pragma once

#include <string>

#include "drill_display.h"

// The user's four choices; they last for one program run.
struct DrillSettings {
    int passMark = 60;           // 0..100: score needed to pass a level
    int questionsPerLevel = 10;  // 1..30: lines read per level
    int direction = 0;           // 0: side 1 asked, side 2 expected; 1: the reverse
    bool randomOrder = false;    // shuffle each level after reading it
};

// One drill run from Start to its end or Reset. `display` must outlive the engine.
class DrillEngine {
public:
    explicit DrillEngine(DrillDisplay& display);
    void Start(const std::string& path);
    void PressButton();
    void Reset();
    DrillSettings GetSettings() const;
    void ApplySettings(const DrillSettings& settings);
    bool CanStart() const;
    bool CanReset() const;
    bool CanOpenOptions() const;

private:
    DrillDisplay& display_;
    DrillSettings settings_;
};
