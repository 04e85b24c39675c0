#pragma once

/// Message names of arena matches and table tournaments.
namespace reef::Messages {

inline constexpr char match_list[] = "match_list";
inline constexpr char match_info[] = "match_info";
inline constexpr char match_enter[] = "match_enter";
inline constexpr char match_famous[] = "match_famous";
inline constexpr char match_reward_list[] = "match_reward_list";
inline constexpr char match_info_ystd[] = "match_info_ystd";
inline constexpr char match_reward[] = "match_reward";
inline constexpr char match_end_notify[] = "match_end_notify";
inline constexpr char match_result[] = "match_result";
inline constexpr char tlmt_task_ready[] = "tlmt_task_ready";
inline constexpr char tlmt_task_start[] = "tlmt_task_start";
inline constexpr char tlmt_task_finish[] = "tlmt_task_finish";
inline constexpr char cmtb_match_info[] = "cmtb_match_info";
inline constexpr char cmtbMatch_info[] = "cmtbMatch_info";
inline constexpr char cmTbMatch_countDownStart[] = "cmTbMatch_countDownStart";
inline constexpr char cmTbMatch_start[] = "cmTbMatch_start";
inline constexpr char cmTbMatch_countDownEnd[] = "cmTbMatch_countDownEnd";
inline constexpr char cmTbMatch_end[] = "cmTbMatch_end";
inline constexpr char cmTbMatch_score[] = "cmTbMatch_score";
inline constexpr char cmTbMatch_rank[] = "cmTbMatch_rank";
inline constexpr char cmTbMatch_reward[] = "cmTbMatch_reward";
inline constexpr char cmptt_task_ready[] = "cmptt_task_ready";
inline constexpr char cmptt_task_finish[] = "cmptt_task_finish";
inline constexpr char cmptt_task_start[] = "cmptt_task_start";
inline constexpr char cmptt_task_rank[] = "cmptt_task_rank";

}  // namespace reef::Messages
