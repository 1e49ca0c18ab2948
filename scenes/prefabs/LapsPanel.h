#pragma once

namespace engine {
class Button;
class GameObject;
class InputField;
class Scene;
class Text;
}  // namespace engine

// The track race's laps entry, in the middle of the screen over the driving controls (under
// the pause menu): a title, "How many laps?", the entry (its placeholder 1), a line that
// says why an entry was refused, and the RACE button. It starts hidden; the race's controller
// shows it by showing `panel`, the canvas that holds it ("LapsEntry", the panel "RaceStart").
struct LapsPanel {
    engine::GameObject* panel = nullptr;
    engine::InputField* input = nullptr;
    engine::Text* message = nullptr;
    engine::Button* race = nullptr;
};

LapsPanel buildLapsPanel(engine::Scene& scene);
