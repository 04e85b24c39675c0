#pragma once

#include "engine/base/signal.h"
#include "engine/io/http.h"
#include "engine/scene/component.h"

namespace reef {

/// Shows the text of a simple HTML page on a scrolling sheet that fills its object's rectangle. The sheet is the
/// template "ui/kit/web_page".
class WebView final : public Component {
public:
    static void Describe(Members<WebView>& m);

    /// An "http" or "https" address; anything else is the name of a page among the content.
    void Load(std::string_view address);
    void LoadHtml(std::string_view html);
    const std::string& Url() const { return url; }

    /// It is shown from the start.
    void Show();
    void Hide();

    /// With the HTTP status and the address, once a page has arrived or failed to (status 0 when nothing answered).
    Signal<Ref<WebView>, int, std::string> onPageFinished;
    /// When set, the back key asks it whether the view is to go away.
    Callback<bool()> shouldClose;

private:
    void OnDestroy() override;
    void Update() override;

    SceneObject& Sheet();
    void ShowNotice(std::string_view key);
    void Finish(int status, std::string_view body);

    std::string url;
    HttpTask request;
    ObjectRef sheet;
};

}  // namespace reef
