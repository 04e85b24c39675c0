// The free-coin die. Its rotation is read as a die on a table seen from above: the face that the rotation turns up is
// the one that the player sees, so the table of rotations below decides the result shown.

#include <glm/gtc/quaternion.hpp>

#include "activities/chance/free_coin/free_coin_games.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/base/expose.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphic.h"

namespace reef {
namespace {

constexpr int kFaces = 6;
/// The rotation that turns each face up, faces 1 to 6.
constexpr std::array<Vec3, kFaces> kFaceAngles{Vec3{180, 0, 0},  Vec3{90, 0, 0},  Vec3{180, 0, 270},
                                               Vec3{180, 0, 90}, Vec3{270, 0, 0}, Vec3{0, 0, 0}};

const Vec3 kUp{0, 1, 0};
/// What shows as the top of the screen on the die's upper face.
const Vec3 kFar{0, 0, -1};

/// A face of the die as it lies at rest: its outward normal and the way up of its picture.
struct Face {
    Vec3 normal, up;
};

const std::array<Face, kFaces>& Faces() {
    static const std::array<Face, kFaces> faces = [] {
        std::array<Face, kFaces> made{};
        for (int i = 0; i < kFaces; ++i) {
            const Quat undo = glm::inverse(QuatFromEuler(kFaceAngles[static_cast<size_t>(i)]));
            made[static_cast<size_t>(i)] = {undo * kUp, undo * kFar};
        }
        return made;
    }();
    return faces;
}

/// The camera looks down on the die and a little from the front, so that two more faces show.
constexpr float kTilt = 28 * kDegToRad;
const Vec3 kToViewer = glm::normalize(Vec3{0, std::cos(kTilt), std::sin(kTilt)});
const Vec3 kScreenRight{1, 0, 0};
const Vec3 kScreenUp = glm::cross(kToViewer, kScreenRight);
/// The eye's distance, in edges of the die.
constexpr float kEyeDistance = 5;

constexpr float kRollTime = 1.9f;
constexpr float kRollTurns = 3;
const Vec3 kRollAxis = glm::normalize(Vec3{1, 0.35f, 0.6f});
/// The shadow lies below and to the left, in world units. Behind the die is the drawing order's business here, so
/// the shadow keeps the die's depth.
const Vec2 kShadowOffset{-0.5f, -0.5f};
constexpr float kRollSound = 1.9f, kOverSound = 8;

}  // namespace

namespace FreeCoinGames {

Vec3 DieAngles(int face) {
    return face >= 1 && face <= kFaces ? kFaceAngles[static_cast<size_t>(face - 1)] : kFaceAngles[0];
}

int FaceUp(Quat rotation) {
    int best = 0;
    float highest = -2;
    for (int i = 0; i < kFaces; ++i) {
        const float height = glm::dot(rotation * Faces()[static_cast<size_t>(i)].normal, kUp);
        if (height > highest) highest = height, best = i;
    }
    return best + 1;
}

int FaceUpAt(Vec3 degrees) { return FaceUp(QuatFromEuler(degrees)); }

REEF_EXPOSE(FreeCoinGames, s) { REEF_FUNCTIONS(FaceUpAt, GetIndex); }

}  // namespace FreeCoinGames

/// Draws a cube with a picture on each face, as its object's rotation turns it. The sprite holds the six pictures in
/// two rows of three, faces 1 to 3 on top.
class DiceCube final : public Graphic {
public:
    static void Describe(Members<DiceCube>& m) {
        m.Base<Graphic>();
        m.Field("faces", &DiceCube::faces);
    }

protected:
    const Texture* MeshTexture() const override { return faces ? faces->texture.get() : nullptr; }
    bool IsMeshStale() const override { return Object().LocalRotation() != drawn; }

    void BuildMesh(std::vector<Vertex>& quads) override {
        drawn = Object().LocalRotation();
        if (!faces) return;
        const float half = Object().LocalRect().Size().x / 2;
        const float eye = kEyeDistance * half * 2;
        // The object's own rotation is undone, so that the cube's picture is drawn flat in the parent's plane.
        const Quat undo = glm::inverse(drawn);
        const float scale = Object().LocalScale().x != 0 ? Object().LocalScale().x : 1;
        const auto project = [&](Vec3 point) {
            const float depth = glm::dot(point, kToViewer);
            const float perspective = eye / (eye - depth);
            const Vec3 flat{glm::dot(point, kScreenRight) * perspective, glm::dot(point, kScreenUp) * perspective, 0};
            return undo * flat / scale;
        };
        for (int i = 0; i < kFaces; ++i) {
            const Face& face = Faces()[static_cast<size_t>(i)];
            const Vec3 normal = drawn * face.normal, up = drawn * face.up;
            const Vec3 centre = normal * half;
            if (glm::dot(normal, kToViewer * eye - centre) <= 0) continue;
            const Vec3 right = glm::cross(up, normal);
            const float light =
                0.55f + 0.45f * std::max(0.f, glm::dot(normal, glm::normalize(Vec3{-0.3f, 0.8f, 0.5f})));
            const Color shade{light, light, light, 1};
            const Rect uv = FaceUv(i);
            const auto corner = [&](float x, float y) { return project(centre + (right * x + up * y) * half); };
            quads.push_back({corner(-1, -1), uv.min, shade});
            quads.push_back({corner(-1, 1), {uv.min.x, uv.max.y}, shade});
            quads.push_back({corner(1, 1), uv.max, shade});
            quads.push_back({corner(1, -1), {uv.max.x, uv.min.y}, shade});
        }
    }

private:
    Rect FaceUv(int index) const {
        constexpr int kColumns = 3, kRows = 2;
        const Rect& whole = faces->uv;
        const Vec2 cell = whole.Size() / Vec2(kColumns, kRows);
        const Vec2 min = whole.min + cell * Vec2(index % kColumns, kRows - 1 - index / kColumns);
        return {min, min + cell};
    }

    SpritePtr faces;
    Quat drawn{1, 0, 0, 0};
};

void DiceController::Describe(Members<DiceController>& m) {
    REEF_FIELDS(DiceController, diceGo, shadow);
    m.Method("SetAngel", &DiceController::SetAngel);
    m.Method("ShadowScaleFlash", &DiceController::ShadowScaleFlash);
}

void DiceController::OnStart() {
    RunAction(Object(), GAction::Sequence(GAction::DelayTime(kRollSound),
                                          GAction::CallFunc([] { Audio::PlayEffect("activity_free_coin_dice"); }),
                                          GAction::DelayTime(kOverSound), GAction::CallFunc([] {
                                              Audio::PlayEffect("activity_free_coin_roulette_over");
                                          })));
}

void DiceController::SetAngel(int face) {
    target = QuatFromEuler(FreeCoinGames::DieAngles(face));
    diceGo->SetLocalRotation(target);
    rolled = 0;
}

void DiceController::ShadowScaleFlash() {
    constexpr float kWait = 6.267f, kShrinkTime = 0.9f, kShrink = 0.9f;
    RunAction(shadow, GAction::Sequence(GAction::DelayTime(kWait), GAction::ScaleBy(kShrinkTime, kShrink, kShrink, 1)));
}

void DiceController::Update() {
    if (rolled >= 0) {
        rolled += Time::Delta();
        if (rolled >= kRollTime) {
            rolled = -1;
            diceGo->SetLocalRotation(target);
        } else {
            const float left = 1 - rolled / kRollTime;
            const float turn = left * left * left * kRollTurns * 360 * kDegToRad;
            diceGo->SetLocalRotation(target * glm::angleAxis(turn, kRollAxis));
        }
    }
    if (shadow) shadow->SetPosition(diceGo->Position() + Vec3(kShadowOffset, 0));
}

REEF_COMPONENT(DiceCube);
REEF_COMPONENT(DiceController);

}  // namespace reef
