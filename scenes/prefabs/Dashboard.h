#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class RevTach;
class SimpleDisplayTach;
class Speedometer;
class TachometerSwaper;

// The dashboard of a driving level, on its own canvas: the analogue cluster (first layout),
// the compact rev gauge (second layout), the interior gauge (shown with the cockpit view),
// the layout button and the trip computer.
struct Dashboard {
    engine::GameObject& canvas;
    Speedometer& cluster;
    RevTach& compact;
    RevTach& interior;
    TachometerSwaper& layouts;
    engine::Button& layoutButton;
    SimpleDisplayTach& trip;
};

Dashboard buildDashboard(engine::Scene& scene);
