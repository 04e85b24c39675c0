/*
 * Checks templates, fonts and web pages against the packed content that the fixture mounts before
 * each test. Translator and mounted files belong to the process and not to a test, so what a test
 * changes there has to be undone for the ones after it.
 */
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/widgets/text.h"
#include "engine/widgets/web_view.h"
#include "tests/support/packed_content.h"
#include "tests/support/ui_fixture.h"

namespace reef {
namespace {

class Kit : public UiFixture {
protected:
    Kit() { MountPackedContent(); }
    /// The translator is the game's, shared by every later test in the process.
    ~Kit() override { Text::SetTranslator({}); }
};

TEST_F(Kit, OnlyATemplatesKeysAreTranslated) {
    // The brackets make it visible whether a string went through the translator.
    Text::SetTranslator([](std::string_view key) { return fmt::format("[{}]", key); });
    const ObjectRef dialog =
        Template::Compile(R"(<Dialog title="string_title" close="false"><Button name="ok" text="好"/></Dialog>)",
                          "d.xml")
            ->Instantiate(canvas);
    EXPECT_EQ(dialog->Find<Text>("anchor/title")->GetText(), "[string_title]");
    const auto caption = dialog->Find<Text>("anchor/ok/Text");
    EXPECT_EQ(caption->GetText(), "好");
    // Text set from code stays as given, even when it looks like a key.
    caption->SetText("string_player");
    EXPECT_EQ(caption->GetText(), "string_player");
}

TEST_F(Kit, AFaultyFontIsRefusedByName) {
    // The font refers to itself, so the lookup has to notice the circle and stop with an error.
    Content::MountFiles({{"fonts/bad.xml", R"(<Fonts><Font name="loop" like="loop"/></Fonts>)"}});
    EXPECT_THAT([] { Font::Find("loop"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Font \"loop\"")));
    // Mounted files stay for the process; an empty list hides the faulty one from every later font lookup.
    Content::MountFiles({{"fonts/bad.xml", "<Fonts/>"}});
    EXPECT_NO_THROW(Font::Find("loop"));
}

TEST_F(Kit, AWebViewFinishesOnlyItsLatestPageAndClosesOnBack) {
    const ObjectRef frame = Block({0, 0}, {400, 300});
    const auto view = frame->AddComponent<WebView>();
    std::vector<int> statuses;
    view->onPageFinished.Add([&](Ref<WebView>, int status, std::string) { statuses.push_back(status); });
    view->Load("nowhere.html");
    Frames(2);
    // No translator is set here, so the key itself shows.
    EXPECT_EQ(frame->Find<Text>("web_page/notice")->GetText(), "string_web_failed");
    view->Load("nowhere.html");
    // Replaces the load just above before a frame has run, so that one reports nothing: the 404
    // below belongs to the first load.
    view->Load("ui/dev/news.html");
    Frames(2);
    EXPECT_THAT(statuses, testing::ElementsAre(404, 200));
    EXPECT_EQ(frame->FindDeep("content")->Find<Text>("title")->GetText(), "深海更新公告");

    view->shouldClose = [] { return true; };
    Hit(Key::Escape);
    Frames();
    // Closing removes the page built under the frame; the frame itself stays.
    EXPECT_EQ(frame->ChildCount(), 0);
}

}  // namespace
}  // namespace reef
