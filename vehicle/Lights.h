#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/render/Material.h"

namespace engine {
class GameObject;
class Light;
class MeshRenderer;
}  // namespace engine

// The lamps of a car model. Each frame they follow the lamp switches ("DayTime", "LowBeam",
// "HighBeam"), the brake pedal ("Brk") and reverse gear ("ReverseL"). A model either
// switches lamp objects on and off, or swaps its lamp lenses between a lit and an unlit
// material and sets the headlight beam's strength and reach.
class Lights : public engine::Component {
  public:
    bool LightObject = false;      // true: lamp objects; false: materials and the beam. Scene.
    engine::MaterialPtr LightOn;   // Scene.
    engine::MaterialPtr LightOff;  // Scene.
    std::vector<engine::MeshRenderer*> BrakeLights;             // Scene.
    std::vector<engine::MeshRenderer*> DaytimeLights;           // Scene.
    std::vector<engine::MeshRenderer*> FogLights;               // follow the low beam. Scene.
    std::vector<engine::MeshRenderer*> MainLightsBackAndFront;  // head and tail lamps. Scene.
    std::vector<engine::Light*> Beams;  // [0] is the beam whose strength is set. Scene.
    std::vector<engine::MeshRenderer*> ReverseLights;  // Scene.
    float LowBeamIntensity = 0.35f;
    float LowBeamRange = 5.42f;
    float HighBeamIntensity = 0.65f;
    float HighBeamRange = 7.5f;
    std::vector<engine::GameObject*> LightsLow;        // Scene.
    std::vector<engine::GameObject*> FrontLightsHigh;  // Scene.
    std::vector<engine::GameObject*> StopLights;       // Scene.
    std::vector<engine::GameObject*> DayTime;          // Scene.
    std::vector<engine::GameObject*> Reverse;          // Scene.

    void start() override;
    void update() override;

  private:
    void brakeLamps(bool brake);
    void daytimeLamps(bool daytime, bool lowBeam);
    void lowBeamLamps(bool lowBeam, bool highBeam);
    void headAndTailLamps(bool lowBeam, bool highBeam);
    void reversingLamps(bool reverse);
    void highBeam(bool highBeam, bool lowBeam);

    void light(const std::vector<engine::MeshRenderer*>& lenses, bool lit) const;
    static void show(const std::vector<engine::GameObject*>& lamps, bool on);
    engine::Light* beam() const;
};
