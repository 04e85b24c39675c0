#pragma once

#include <map>
#include <vector>

#include "activities/protocol/achievements.h"
#include "core/events/listening_component.h"

namespace reef {

class GameRedDot;
class Image;
class Text;

/// One main category in the window's left-hand list.
class AchievementMainItem final : public ListeningComponent {
public:
    static void Describe(Members<AchievementMainItem>& m);

    void SetData(int index);
    void OnClickItem();
    /// Always the chosen look.
    void SetSelected() { SetLook(true); }

    int index_ = 0, mainId = 0;
    bool isSelected = false;
    Ref<GameRedDot> dot;

private:
    void OnEnable() override;
    void OnMainItemClicked(const Args& args);
    void SetLook(bool chosen);

    Ref<Text> textName;
    Ref<Image> arrImg, bgImg;
    /// The category's own picture, which the reply names.
    Ref<Image> badge;
};

/// The list of main categories: rows of fixed height, the first of them the template, with room opened below the
/// chosen one for its sub-categories.
class AchievementMainScrollView final : public Component {
public:
    static void Describe(Members<AchievementMainScrollView>& m);

    /// Row 0 is the template itself.
    ObjectRef Copy(int index);
    /// Makes room of that height under row `index`.
    void InsertItem(int index, float height);
    void ResetList();
    void Clear();

    std::map<int, Ref<AchievementMainItem>> mainItemDic;
    float cellHeight = 73;

private:
    void OnWake() override;
    void SetBottom(float depth);

    ObjectRef orignal;
    std::vector<ObjectRef> rowRects;
};

/// One sub-category under the chosen main category.
class AchievementSubItem final : public ListeningComponent {
public:
    static void Describe(Members<AchievementSubItem>& m);

    void SetData(const MsgAchievementInfo::AchieveSub& sub);
    void OnClickItem();
    /// Whether its first achievement waits to be claimed.
    bool CheckRedDot() const;

    int subId = 0, mainId = 0;
    bool isRedDot = false;

private:
    void OnEnable() override;
    void OnSubItemClicked(const Args& args);
    void OnShowMain();
    void SetLook(bool chosen);
    void ShowDot(bool shown);

    Ref<Text> textName;
    Ref<Image> bgImg;
    ObjectRef redDot;
};

/// The sub-categories of the chosen main category, loaded into the main list below its row.
class AchievementSubView final : public Component {
public:
    static void Describe(Members<AchievementSubView>& m);

    /// Fills the list from the model and returns its height.
    float InitList();
    void Clear();

    std::map<int, Ref<AchievementSubItem>> achievementSubItems;
    float cellHieght = 54;

private:
    ObjectRef Copy(int index);

    ObjectRef orignal;
};

}  // namespace reef
