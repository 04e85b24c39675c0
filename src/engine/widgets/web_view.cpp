/*
 * Loads a page over HTTP or from the content and shows it as a column of cloned samples, one for
 * each block. Both ways of loading end in Finish, which shows the page or a failure notice and
 * then tells the listeners. LoadHtml is the one place that empties and fills the sheet, and it
 * also drops a load still under way, so the latest call wins. The sheet itself is made on first
 * use.
 */
#include "engine/widgets/web_view.h"

#include "engine/base/error.h"
#include "engine/render/input.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/web/html.h"

namespace reef {
namespace {

constexpr std::string_view kSheetTemplate = "ui/kit/web_page";
constexpr int64_t kLargestPage = 2 << 20;
constexpr size_t kMostBlocks = 2000;
constexpr double kTimeoutSeconds = 20;
constexpr int kFound = 200, kNotFound = 404;

/// The sheet holds one inactive sample of each kind of block.
std::string_view SampleFor(const HtmlBlock& block) {
    if (block.kind == HtmlBlock::Kind::Rule) return "rule";
    if (block.kind == HtmlBlock::Kind::Paragraph) return "paragraph";
    return block.level == 1 ? "title" : "heading";
}

void AppendBlock(SceneObject& sheet, const HtmlBlock& block) {
    const ObjectRef copy =
        Clone(*sheet.Find("samples")->Find(SampleFor(block)), sheet.Find<ScrollRect>("page")->content);
    const auto text = copy->GetComponent<Text>();
    // A sample without a Text is complete once it has been cloned, and the block's text and indent
    // are not used.
    if (!text) return;
    std::string indent;
    for (int level = 0; level < block.indent; ++level) indent += "\u3000";
    text->SetText(indent + block.text);
    if (block.centred) text->SetAlign(Align::Top);
}

}  // namespace

REEF_COMPONENT(WebView);

void WebView::Describe(Members<WebView>& m) {
    m.Base<Component>();
    m.Property("url", &WebView::Url);
    m.Field("onPageFinished", &WebView::onPageFinished);
    m.Field("shouldClose", &WebView::shouldClose).NotCloned();
    m.Method("Load", &WebView::Load);
    m.Method("LoadHtml", &WebView::LoadHtml);
    m.Method("Show", &WebView::Show);
    m.Method("Hide", &WebView::Hide);
}

SceneObject& WebView::Sheet() {
    if (sheet) return *sheet;
    const auto source = Template::Find(kSheetTemplate);
    if (!source) Fail("The template {} is missing", kSheetTemplate);
    sheet = source->Instantiate(Object());
    return *sheet;
}

void WebView::Load(std::string_view address) {
    url = address;
    // This has to precede the new request: it goes through LoadHtml, which cancels whatever
    // request and delayed calls are pending.
    ShowNotice("string_web_loading");
    if (url.starts_with("http://") || url.starts_with("https://")) {
        request = Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds, .maxBytes = kLargestPage},
                             [self = Ref<WebView>(this)](const HttpResponse& response) {
                                 if (self) self->Finish(response.status, response.body);
                             });
        return;
    }
    CallAfter(0, [this] {
        const auto page = Content::Read(url);
        Finish(page ? kFound : kNotFound, page.value_or(""));
    });
}

void WebView::Finish(int status, std::string_view body) {
    // Cleared first, because LoadHtml would otherwise cancel the request that has just been
    // answered. Any status from 200 to 299 counts as a page, as 204 / 100 is 2; a status of 0
    // gives the failure notice.
    request = {};
    status / 100 == kFound / 100 ? LoadHtml(body) : ShowNotice("string_web_failed");
    onPageFinished.Emit(this, status, url);
}

void WebView::LoadHtml(std::string_view html) {
    if (request) std::exchange(request, {}).Cancel();
    CancelCalls();
    // The loop below ends because DestroyNow lowers the child count at once; a delayed destruction
    // would keep it running forever.
    const auto scroll = Sheet().Find<ScrollRect>("page");
    while (scroll->content->ChildCount() > 0) DestroyNow(scroll->content->Child(scroll->content->ChildCount() - 1));
    std::vector<HtmlBlock> blocks = ParseHtml(html);
    blocks.resize(std::min(blocks.size(), kMostBlocks));
    for (const HtmlBlock& block : blocks) AppendBlock(*sheet, block);
    sheet->Find<Text>("notice")->SetText("");
    scroll->SetVerticalPosition(1);
}

void WebView::ShowNotice(std::string_view key) {
    LoadHtml("");
    // Set after LoadHtml, which creates the sheet if need be and blanks the notice.
    sheet->Find<Text>("notice")->SetText(Text::Translated(key));
}

void WebView::Show() { Sheet().SetActive(true); }
void WebView::Hide() { Sheet().SetActive(false); }

void WebView::Update() {
    if (!shouldClose || !sheet || !sheet->ActiveSelf() || !Input::KeyWentDown(Key::Escape)) return;
    // The callback may itself destroy the view, so the reference is taken beforehand and no member
    // is touched afterwards.
    const Ref<WebView> self = this;
    if (shouldClose()) Destroy(self);
}

void WebView::OnDestroy() {
    if (request) request.Cancel();
    Destroy(sheet);
}

}  // namespace reef
