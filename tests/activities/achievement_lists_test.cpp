#include "activities/tasks/achievement/achievement_detail.h"
#include "tests/support/ui_fixture.h"

namespace reef {
namespace {

/// A detail list of plain rows: its geometry needs no achievements.
class AchievementDetailList : public UiFixture {
protected:
    explicit AchievementDetailList(int rows = 6) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        const ObjectRef row = SceneObject::Create("row", content);
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetPivot({0.5f, 1});
        row->SetSize({700, 92});
        list = content->AddComponent<AchievementDetailScrollView>();
        for (int i = 0; i < rows; ++i) list->Copy(i);
    }

    float Y(int row) const { return content->Child(row)->AnchoredPosition().y; }
    bool Active(int row) const { return content->Child(row)->ActiveSelf(); }

    ObjectRef content = SceneObject::Create("content", canvas);
    Ref<AchievementDetailScrollView> list;
};

TEST_F(AchievementDetailList, UnfoldingARowMakesRoomForItsPanelBelowIt) {
    EXPECT_EQ(content->Size().y, 98 * 6);
    list->InsertItem(2);
    for (const auto& [row, y] : {std::pair{0, 0}, {2, -196}, {3, -294 - 156}, {5, -490 - 156}}) EXPECT_EQ(Y(row), y);
    EXPECT_EQ(content->Size().y, 842);
    list->ResetList();
    EXPECT_EQ(Y(3), -294);
    EXPECT_EQ(content->Size().y, 98 * 6);
}

TEST_F(AchievementDetailList, RowsFarOutOfViewAreOffAndTheBandMovesByHalfRows) {
    EXPECT_TRUE(Active(4)) << "392 below the top";
    EXPECT_FALSE(Active(5)) << "490 below";
    list->UpdateItemVisible({0, 40});
    EXPECT_FALSE(Active(5)) << "not half a row yet";
    list->UpdateItemVisible({0, 50});
    EXPECT_TRUE(Active(5));
    list->UpdateItemVisible({0, 250});
    EXPECT_FALSE(Active(0)) << "more than two rows above the top";
}

}  // namespace
}  // namespace reef
