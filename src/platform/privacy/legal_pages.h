#pragma once

#include <string>
#include <string_view>

namespace reef {

/// The address of the page of kind "privacy", "child_privacy" or "delete_account" (the account's cancellation), or else
/// of the user agreement. The two policies get the signed account query, but only on a configured host: their
/// addresses may come from an unsigned reply.
std::string LegalPageUrl(std::string_view kind);

/// Whether the player has ticked the login window's checkbox, in this run or an earlier one.
bool StoredPrivacyAgreement();

}  // namespace reef
