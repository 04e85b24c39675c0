#pragma once

#include <string>
#include <vector>

#include "config/row.h"

namespace reef::Config {

/// A fish kind (ct_fish).
struct Fish {
    int fishResId = 0;
    std::string fishName;  ///< text key
    int fishType = 0;      ///< 3 is a lottery fish, 5 a boss, and those above 3 use the special catch frame
    int score = 0;
    float fishValue = 0;           ///< decides how many coins fly
    std::vector<int> moneyEffect;  ///< 1 fly, 2 pie, 3 scroll, 4 turntable, 5 float scroll, 6 float turntable
    std::vector<int> dieEffect;
    std::vector<int> scoreMultiples;  ///< shown by turntables and scrolls, base score first
    float priority = 0;               ///< the higher is hit first

    static void Describe(Columns<Fish>& c);
};

/// The frame animation of a fish kind (ct_fish_frame).
struct FishFrame {
    int fishResId = 0;
    std::vector<int> normalFrames;
    float normalDelay = 0;  ///< seconds per frame
    float fastDelay = 0;
    std::vector<int> catchFrames;
    float catchDelay = 0;

    static void Describe(Columns<FishFrame>& c);
};

/// A fishing ground and its entry limits (ct_scene).
struct ConfigScene {
    int Min_Bet = 0;  ///< lowest weapon id
    int Max_LVL = 0;
    int Min_Gold = 0;
    std::string FishFarm_Name;
    std::string Unlock_Description;
    std::string BGM;

    static void Describe(Columns<ConfigScene>& c);
};

/// An emote that one seat sends to another (ct_experssion).
struct ConfigExperssion {
    int expression_id = 0;
    int expression_type = 0;
    int increase_othercharm = 0;  ///< charm for the receiver
    int increase_owncharm = 0;    ///< charm for the sender
    int expression_cost = 0;
    std::string expression_icon;
    std::string expression_text;

    static void Describe(Columns<ConfigExperssion>& c);
};

Row<Fish> GetFish(int fishResId);
float GetFishPriority(int fishResId);

Row<FishFrame> GetFishFrame(int fishResId);
/// Empty for a kind without frames.
std::vector<int> NormalFrames(int fishResId);
std::vector<int> CatchFrames(int fishResId);

Row<ConfigScene> GetScene(const std::string& farmName);

Row<ConfigExperssion> GetExperssionById(int id);
/// Every emote, in table order.
std::vector<Row<ConfigExperssion>> GetExperssion();

}  // namespace reef::Config

namespace reef::Utils {

/// The kind whose art a fish kind uses.
int GetFishResId(int resId);

}  // namespace reef::Utils
