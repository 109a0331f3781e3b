/*
 * Declares a battle control scheme in which one component handles the pointer and another holds
 * the weapons. The pointer component keeps the state of the current gesture, with a raycast mask
 * for each kind of target, and reaches the weapons through its Sws reference. The weapons
 * component gathers sockets, templates and tuning values as public fields, and keeps private
 * references to the separate support, evade, EMP and laser controllers. Evade and laser aiming are
 * split into several calls, so an aim is state that lasts between calls until it is finished or
 * cancelled.
 */
#pragma once

#include "campaign/skill_components.h"

namespace larkwing {

enum class SkillType { EMP = 0, Laser = 1, None = 2 };

class SwipeSkillButton final : public Component {
public:
    // Needs its explicit default: the zero value of the enum is EMP, so a zeroed field would name
    // a real skill.
    SkillType CurrentSkill = SkillType::None;
};

/// All the battle's weapons behind one component, for the single-component controls. It runs the same skills as
/// the skill controller, only free of the base's products.
class SwipeWeaponSystem final : public Component {
public:
    TemplateRef HelpTemplate;
    std::vector<Ref<Node>> RightSockets, LeftSockets, TopSockets, BotSockets;
    float FlightSpeed = 40;
    TemplateRef AirAttackShadow;
    TemplateRef AirAttackObject;
    Ref<Node> AirAttackSocket;
    LayerMask Mask = LayerMask::All();
    bool SingleMode = true;
    // The braces make a list with the single element 4, not four elements.
    std::vector<float> AirAttackRadiusMultiple{4};
    int AirAttackCount = 3;
    float FireTime = 1;
    float YPositionExplosion = -80;
    Ref<LineRenderer> LRend;
    Ref<Node> Plane;
    Ref<Node> PlaneModel;
    float SlowMoValue = 0.1f;
    Ref<Node> DottedLine;
    Ref<Node> LaserLRendEnd;
    Ref<LineRenderer> LaserLRendTemp;
    std::vector<Ref<LineRenderer>> LaserLRends;
    MaterialPtr LaserLineMat, LaserDotMat;
    float LaserFadeTime = 0.4f;
    float LaserGenerationTime = 1.5f;
    float LaserDPS = 200;
    Ref<Node> LaserRaycastParent;
    std::vector<Ref<Node>> LaserRaycasters;
    LayerMask LaserMask = LayerMask::All();
    float MoveSpeedEvade = 40;
    float RotationSpeed = 180;
    float RotationAcceleration = 180;
    float MoveBackEvadeSpeedScale = 0.3f;
    Ref<Node> LeftPlaneSocket, RightPlaneSocket;
    Ref<Node> EvadeButtons;
    Ref<Node> EmpObject;
    float EMPRadius = 13;
    Ref<Node> PlaneCage;

    bool MakingEvade() const;
    void ClickedPlane();
    void ClickedPlaneProcessing(Vec3 point);
    void UpdateLinerPositions();
    void ClickedPlaneResult();
    void ProcessPlaneBack();
    void MakeEMP();
    bool StartGenerationLaser();
    void ProcessLaser(Vec3 point);
    void UpdateLaserPosition();
    void ProcessLaserFinish();
    /// Drops the evade or laser aim of a press that the battle's end cut short.
    void CancelAims();
    void LaunchAirAttack(Vec3 position);
    // Takes the socket list as a parameter, so the four launch calls below share one routine and
    // differ only in the list they pass.
    void GeneratePlanes(const std::vector<Ref<Node>>& sockets);
    void LaunchBotHelp() { GeneratePlanes(BotSockets); }
    void LaunchTopHelp() { GeneratePlanes(TopSockets); }
    void LaunchLeftHelp() { GeneratePlanes(RightSockets); }
    void LaunchRightHelp() { GeneratePlanes(LeftSockets); }

protected:
    void Start() override;

private:
    void SetUp();
    Routine AnimateAirAttack(Ref<Node> shadow, Vec3 target);
    Ref<AirSupportController> _air;
    Ref<ArtillerySupportController> _artillery;
    Ref<EvadeController> _evade;
    Ref<EMPController> _emp;
    Ref<LaserController> _laser;
    Vec3 _lastPoint{};
};

/// Reads the primary pointer and drives the weapons component.
class SwipeController final : public Component {
public:
    Vec3 swipeStarted{};
    Ref<SwipeWeaponSystem> Sws;
    bool processingEvade = false;
    bool processingLaser = false;
    bool processingEvadeChoosing = false;
    // Three separate masks, each starting at All, so that one can be narrowed without changing
    // what the others hit.
    LayerMask RaycastMaskPlayer = LayerMask::All();
    LayerMask RaycastMaskPlayerPlane = LayerMask::All();
    LayerMask RaycastMastSkills = LayerMask::All();
    float MinWidthValue = 0.3f;

protected:
    void Update() override;

private:
    void SwipeStarted();
    void SwipeProcessing();
    void SwipeEnd();
    void ProcessSkill(SkillType type);
    void ProcessSwipe(SwipeDirection direction);
    void ProcessTouch(Vec3 position);

    FieldPointer pointer_;
};

} // namespace larkwing
