/*
 * Checks that a view given a PlayerGuide just before Game::Release logs no error in the tenth of a
 * second that follows.
 */
#include "battle/protocol/game.h"
#include "engine/scene/scene_object.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using PlayerGuide = ClientFixture;

TEST_F(PlayerGuide, StartsQuietlyAtATableThatWasLeftInTheSameFrame) {
    const ObjectRef view = SceneObject::Create("View");
    view->AddComponent("PlayerGuide");
    Game::Release();
    Run(0.1f);
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace reef
