/*
 * Names the bus channels for friends, mail, chat, sharing, unions, the password keys and the rate
 * keys. Constants are sorted by identifier and not by text, so two that happen to have equal texts
 * could stand far apart; compare a new text with the whole list before adding it. An accidental
 * match would merge two events, and each listener would then be called with the other's arguments.
 */
#pragma once

#include <string_view>

/// Bus events of friends, unions, chat, mail, rankings and sharing.
namespace reef::Events {

// The key is evt_agree_friends, which resembles the constant less than it does its neighbour
// evt_apply_friends; the two are separate.
inline constexpr std::string_view EVT_AGREE_WITH_APPLY = "evt_agree_friends";
inline constexpr std::string_view EVT_APPLY_FRIENDS = "evt_apply_friends";
inline constexpr std::string_view EVT_CLICK_MAIL_ITEM = "click_mail_item";
// This key is in capitals, unlike the other keys in this list.
inline constexpr std::string_view EVT_CLICK_SHARE_BTN = "EVT_CLICK_SHARE_BTN";
// The text has a read that the constant lacks.
inline constexpr std::string_view EVT_FRIENDS_RELATION = "evt_read_friends_relation";
inline constexpr std::string_view EVT_FRIEND_CHAT_MESSAGE_UPDATE = "friend_chat_message_update";
// The key is evt_get_info_gift, so neither the word order nor the spelling of the constant carries
// over.
inline constexpr std::string_view EVT_GET_GIGT_FRIENDS = "evt_get_info_gift";
// Paired with EVT_SHOW_FRIEND_CHAT_RED_MARK. The bus doesn't remember which came last, so a view
// created between the two must get the current state from elsewhere.
inline constexpr std::string_view EVT_HIDE_FRIEND_CHAT_RED_MARK = "hide_friend_chat_red_mark";
inline constexpr std::string_view EVT_MAIL_LIST = "mail_list";
// Not to be mixed up with EVT_POP_FRIENDS: evt_open_friends and evt_pop_friends are two channels.
inline constexpr std::string_view EVT_OPEN_FRIENDS = "evt_open_friends";
inline constexpr std::string_view EVT_POPUP_FRIENDS_ADD_VIEW = "evt_popup_friends_add_view";
inline constexpr std::string_view EVT_POPUP_FRIENDS_CHAT_VIEW = "evt_popup_friends_chat_view";
inline constexpr std::string_view EVT_POPUP_MAIL_VIEW = "popup_mail_view";
// The text leaves out the popup and reads evt_ranking.
inline constexpr std::string_view EVT_POPUP_RANKING = "evt_ranking";
inline constexpr std::string_view EVT_POP_FRIENDS = "evt_pop_friends";
inline constexpr std::string_view EVT_PRAISE_FRIENDS = "evt_praise_friends";
inline constexpr std::string_view EVT_READ_MAIL = "read_mail";
inline constexpr std::string_view EVT_RECEIVE_FRIENDS_APPLICANTS = "evt_receive_friends_applicants";
// The constant says INFOS but the key says info; the applicants and list keys on either side match
// their constants.
inline constexpr std::string_view EVT_RECEIVE_FRIENDS_INFOS = "evt_receive_friends_info";
inline constexpr std::string_view EVT_RECEIVE_FRIENDS_LIST = "evt_receive_friends_list";
inline constexpr std::string_view EVT_REFUSE_ADD_FRIEND = "refuse_add_friend";
inline constexpr std::string_view EVT_REMOVE_FRIENDS = "evt_remove_friends";
inline constexpr std::string_view EVT_SHARE_WINDOW_CLOSE = "evt_share_window_close";
inline constexpr std::string_view EVT_SHARE_WINDOW_OPEN = "evt_share_window_open";
inline constexpr std::string_view EVT_SHOW_FRIEND_CHAT_RED_MARK = "show_friend_chat_red_mark";
inline constexpr std::string_view EVT_SHOW_SHARE_DOCK = "evt_show_share_dock";
inline constexpr std::string_view EVT_TABLE_CHAT = "table_chat";
inline constexpr std::string_view EVT_TABLE_SMILE = "table_smile";
inline constexpr std::string_view EVT_TRY_SHARE = "evt_try_share";
// The keys of both video results start with evt_ although their constants don't. Success and
// failure are separate channels, so code waiting for an outcome must listen to both.
inline constexpr std::string_view FFMPEG_MAKE_VIDEO_FAILED = "evt_ffmpeg_make_video_failed";
inline constexpr std::string_view FFMPEG_MAKE_VIDEO_SUCCEED = "evt_ffmpeg_make_video_succeed";
inline constexpr std::string_view KING_CALL_BACK_MAIL = "king_call_back_mail";
// Cancelled and fulfilled are two keys with no common end event, so whoever waits for the password
// step to finish needs both.
inline constexpr std::string_view PASSWORD_CANCELLED = "password_cancelled";
inline constexpr std::string_view PASSWORD_CLEARMENU_CLICKED = "password_clearmenu_clicked";
inline constexpr std::string_view PASSWORD_FULFILLED = "password_fulfilled";
inline constexpr std::string_view PASSWORD_RESETMENU_CLICKED = "password_resetmenu_clicked";
// The rate_ keys name separate occasions; there is no shared key that would cover them all.
inline constexpr std::string_view RATE_CATCH_DRAGONKING = "rate_catch_dragonking";
inline constexpr std::string_view RATE_CATCH_ICE_DRAGON = "rate_catch_ice_dragon";
inline constexpr std::string_view RATE_CATCH_MERMAID = "rate_catch_mermaid";
inline constexpr std::string_view RATE_GAIN_ARTIFACT = "rate_gain_artifact";
inline constexpr std::string_view RATE_GAIN_MEDAL = "rate_gain_medal";
inline constexpr std::string_view RATE_GOLDENPIG_SLOT_REWARD = "rate_goldenpig_slot_reward";
inline constexpr std::string_view RATE_MINIGAME_BIGWIN = "rate_minigame_bigwin";
inline constexpr std::string_view RATE_USER_COMMIT = "rate_user_commit";
// UPD in a constant is written out as update in its key, here and in the other union ones.
inline constexpr std::string_view UNION_APPLYLIST_UPD = "union_applylist_update";
inline constexpr std::string_view UNION_APPLY_ACCEPTED = "union_apply_accepted";
// The text puts an underscore between chat and list, while union_applylist_update has none between
// apply and list.
inline constexpr std::string_view UNION_CHATLIST_UPD = "union_chat_list_update";
inline constexpr std::string_view UNION_CREATE_OK = "union_create_ok";
inline constexpr std::string_view UNION_DISMISSED = "union_dismissed";
inline constexpr std::string_view UNION_HORN_SUMMON = "union_horn_summon";
inline constexpr std::string_view UNION_INFO_UPD = "union_info_update";
inline constexpr std::string_view UNION_KICKBTN_CLICKED = "union_kickbtn_clicked";
inline constexpr std::string_view UNION_LIST_UPD = "union_list_update";
inline constexpr std::string_view UNION_MANAGE_WIN_CLOSE = "union_manage_win_close";
inline constexpr std::string_view UNION_MANAGE_WIN_OPEN = "union_manage_win_open";
// The member and nomember windows have a close key here but no open key, unlike the manage and
// room windows, which have both.
inline constexpr std::string_view UNION_MEMBER_WIN_CLOSE = "union_member_win_close";
inline constexpr std::string_view UNION_NOMEMBER_WIN_CLOSE = "union_nomember_win_close";
inline constexpr std::string_view UNION_ROOM_WIN_CLOSE = "union_room_win_close";
inline constexpr std::string_view UNION_ROOM_WIN_OPEN = "union_room_win_open";
// Clicked and selected are two events; a listener of one is not told of the other.
inline constexpr std::string_view UNION_TRANSFERBTN_CLICKED = "union_transferbtn_clicked";
inline constexpr std::string_view UNION_TRANSFERBTN_SELECTED = "union_transferbtn_selected";

}  // namespace reef::Events
