#pragma once

#include "engine/ui/label.h"
#include "foundations/prelude.h"

#include <memory>

namespace larkwing::inline InputManagerModule {
class BaseInput;
}

namespace larkwing::inline DevTools {

/// Runs one input source of the raid by itself and shows what it reports. 1, 2 and 3 choose the keyboard, the mouse
/// and the tilt source; the store's "gyro" picks the first.
class InputProbe final : public Component {
public:
    enum class Source { Keyboard, Mouse, Tilt };

    Ref<Label> SourceText;
    Ref<Label> AxesText;
    Ref<Label> EventsText;

    InputProbe();
    ~InputProbe() override;

    Source Current = Source::Keyboard;
    float AxisX = 0;
    float AxisY = 0;
    /// The last events, newest last.
    std::vector<std::string> Events;

    void Choose(Source source);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Note(std::string event);

    std::unique_ptr<BaseInput> source_;
};

/// Escape, or the back button that content binds to Leave, goes to the test menu.
class TestSceneExit final : public Component {
public:
    std::string Target = "TestMenu";

    void Leave() const;

private:
    void Update() override;
};

} // namespace larkwing::inline DevTools
