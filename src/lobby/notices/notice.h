#pragma once

#include <string>

#include "ui/windows/window_base.h"

namespace reef {

/// The window "ui_lobby"/"notice", which shows the page at `Hall::notice_url`.
class Notice final : public WindowBase {
public:
    static void Describe(Members<Notice>& m);

    void OnShown() override;
    void OnBtnClose();

    /// A web address with a stamp that defeats caches, or the name of a page among the content. Empty for a name that
    /// is not a plain path.
    static std::string PageAddress(const std::string& noticeUrl);

    ObjectRef webView;
};

}  // namespace reef
