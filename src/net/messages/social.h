/*
 * Fixes the spelling of the keys that tie social messages to their handlers. Each constant is a
 * null-terminated array that converts to the string_view key NetCenter::Listen takes. An arriving
 * message is matched by its routing key, its "cmd" plus "_" and the result's "action" if it has
 * one, so a cmd "friends" with the action "apply" is heard under friends_apply. The constants
 * carry no state and need no order of use. A constant can be renamed with its callers, but its
 * text must stay what the server uses.
 */
#pragma once

/// Message names of friends, guilds, rankings and sharing.
namespace reef::Messages {

// Being inline, the array is one object for the whole program, however many sources include this
// header.
inline constexpr char fish_ranking[] = "fish_ranking";
inline constexpr char friends_get_allmsg[] = "friends_get_allmsg";
inline constexpr char friends_notify_newmsg[] = "friends_notify_newmsg";
inline constexpr char friends_send_msg[] = "friends_send_msg";
inline constexpr char friends_open[] = "friends_open";
inline constexpr char friends_read_friends[] = "friends_read_friends";
inline constexpr char friends_read_applicants[] = "friends_read_applicants";
inline constexpr char friends_read_info[] = "friends_read_info";
inline constexpr char friends_praise[] = "friends_praise";
inline constexpr char friends_delete[] = "friends_delete";
inline constexpr char friends_agree[] = "friends_agree";
inline constexpr char friends_disagree[] = "friends_disagree";
inline constexpr char friends_get_info_gifts[] = "friends_get_info_gifts";
inline constexpr char friends_decline[] = "friends_decline";
inline constexpr char friends_apply[] = "friends_apply";
inline constexpr char friends_read_relation[] = "friends_read_relation";
inline constexpr char unionHorn[] = "unionHorn";
inline constexpr char fish_union_applyAccept[] = "fish_union_applyAccept";
inline constexpr char fish_union_applyRefused[] = "fish_union_applyRefused";
inline constexpr char fish_union_verifyPwd[] = "fish_union_verifyPwd";
inline constexpr char fish_union_closeBankPwd[] = "fish_union_closeBankPwd";
inline constexpr char fish_union_setBankPwd[] = "fish_union_setBankPwd";
inline constexpr char fish_union_reSetBankPwd[] = "fish_union_reSetBankPwd";
inline constexpr char fish_union_bankStore[] = "fish_union_bankStore";
// A key of its own, not a variant of fish_union_bankStore: a listener on one does not hear the
// other. The same holds for the bankConsume pair.
inline constexpr char fish_union_bankStoreWithoutPwd[] = "fish_union_bankStoreWithoutPwd";
inline constexpr char fish_union_bankConsume[] = "fish_union_bankConsume";
inline constexpr char fish_union_bankConsumeWithoutPwd[] = "fish_union_bankConsumeWithoutPwd";
inline constexpr char fish_union_bankInfo[] = "fish_union_bankInfo";
inline constexpr char fish_union_chat[] = "fish_union_chat";
inline constexpr char fish_union_enterUnionRoom[] = "fish_union_enterUnionRoom";
inline constexpr char fish_union_create[] = "fish_union_create";
inline constexpr char fish_union_setUnionSignature[] = "fish_union_setUnionSignature";
inline constexpr char fish_union_apply[] = "fish_union_apply";
inline constexpr char fish_union_search[] = "fish_union_search";
// Lacks the fish_union_ prefix of fish_union_setUnionSignature, so the two are separate keys.
inline constexpr char setUnionSignature[] = "setUnionSignature";
inline constexpr char fish_union_unionCanApply[] = "fish_union_unionCanApply";
// listUnionRoom below holds this same text, so both constants name one key. Compare them as
// string_view: == on the arrays compares addresses and is false here.
inline constexpr char fish_union_listUnionRoom[] = "fish_union_listUnionRoom";
inline constexpr char fish_union_unionTransfer[] = "fish_union_unionTransfer";
inline constexpr char fish_union_quit[] = "fish_union_quit";
inline constexpr char fish_union_dismiss[] = "fish_union_dismiss";
inline constexpr char fish_union_unionDismissed[] = "fish_union_unionDismissed";
inline constexpr char fish_union_unionInfo[] = "fish_union_unionInfo";
inline constexpr char fish_union_game_data[] = "fish_union_game_data";
inline constexpr char fish_union_list[] = "fish_union_list";
inline constexpr char fish_union_unionApplyAccepted[] = "fish_union_unionApplyAccepted";
inline constexpr char fish_union_applyList[] = "fish_union_applyList";
inline constexpr char start_record_share_video[] = "start_record_share_video";
inline constexpr char game_have_a_share_video[] = "game_have_a_share_video";

// These travel under another word than their name.
inline constexpr char listUnionRoom[] = "fish_union_listUnionRoom";
// The second word of the name is absent from the text. The text in turn differs from
// start_record_share_video by its game_ prefix, so those two are not interchangeable.
inline constexpr char game_clould_start_record_share_video[] = "game_start_record_share_video";

}  // namespace reef::Messages
