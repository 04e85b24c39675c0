#pragma once

#include "engine/base/callback.h"
#include "engine/widgets/align.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/text_layout.h"
#include "engine/widgets/text/text_mesh.h"

namespace reef {

/// Rich text in the object's rectangle. It wraps and then shrinks to stay inside; an axis of size 0 sets no bound.
/// Its colour tints the letters but not their outline and shadow.
class Text : public Graphic {
public:
    static void Describe(Members<Text>& m);

    /// The game's language table. Templates and scripts give a key, which begins "string_", in place of a text.
    static void SetTranslator(Callback<std::string(std::string_view)> translator);
    static std::string Translated(std::string_view textOrKey);

    Text() : Text(Sorting::ByCanvas) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// Null is the plain body typeface.
    const FontPtr& GetFont() const { return font; }
    void SetFont(FontPtr value) { Reflow(font, value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Reflow(fontSize, value); }
    void SetAlign(Align value) { Change(align, value); }
    void SetLineSpacing(float value) { Reflow(lineSpacing, value); }
    void SetRichText(bool value) { Reflow(richText, value); }
    void SetWrap(bool value) { Reflow(wrap, value); }
    void SetShrink(bool value) { Reflow(shrink, value); }
    /// The object takes the preferred size as soon as the text changes.
    void SetFit(Fit value) { Reflow(fit, value); }

    // These take the place of the font's own.
    void SetOutline(std::optional<Color> value) { Change(outline, value); }
    void SetShadow(std::optional<Color> value) { Change(shadow, value); }
    /// The colour at the foot of the letters.
    void SetGradient(std::optional<Color> value) { Change(gradient, value); }

    /// Unshrunk: the width without wrapping, and the height at the present width.
    float PreferredWidth();
    float PreferredHeight();
    /// The share of its sizes at which the text fits its rectangle.
    float ShownScale() { return Lines().scale; }

    // For editing. An index counts the characters that are shown; places are in the object's space.
    /// A rectangle without width, as high as the line, before that character.
    Rect CaretAt(int index);
    int IndexAt(Vec2 point);
    /// Shifts the letters within the rectangle.
    Vec2 Scroll() const { return scroll; }
    void SetScroll(Vec2 value) { Change(scroll, value); }

    /// Draws the new glyphs of every text that came or changed since the last call, all at once, so that a window
    /// full of new words spreads them over the worker threads. Each DrawScene calls it first.
    static void PrepareChangedGlyphs();
    /// The glyphs that drawing it as it is laid out now would ask for, whether it runs or not.
    void WantedGlyphs(std::vector<GlyphRequest>& wanted) { MeshFor(Color{}, GlyphDensity()).Requests(wanted); }
    /// Glyph pixels to a unit, at the screen's present size.
    static float GlyphDensity();

protected:
    explicit Text(Sorting sorting);

    void OnEnable() override {
        FitObject();
        QueueGlyphs();
    }
    void OnRectChanged() override { FitObject(); }
    void BuildMesh(std::vector<Vertex>& quads) override;
    const Texture* MeshTexture() const override;
    bool IsMeshStale() const override;
    Color MeshTint() const override { return Color{}.WithAlpha(Alpha()); }

private:
    template <class T>
    void Reflow(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    void FitObject();
    void QueueGlyphs();
    /// The mesh that BuildMesh makes, with the font given these colours.
    TextMesh MeshFor(Color tint, float density);
    const std::vector<StyledChar>& Chars();
    TextFlow FlowAt(float width) const;
    Vec2 Measure(float width);
    const TextLayout& Lines();
    /// The top-left corner of a line.
    Vec2 CornerOf(const TextLayout::Line& line) const;

    std::string text;
    FontPtr font;
    float fontSize = 22, lineSpacing = 1;
    Align align = Align::Centre;
    Fit fit = Fit::None;
    bool richText = true, wrap = true, shrink = true;
    std::optional<Color> outline, shadow, gradient;
    Vec2 scroll{0};

    std::vector<StyledChar> chars;
    bool parsed = false;
    TextLayout layout;
    std::optional<Vec2> laidOutFor;
    std::shared_ptr<GlyphPage> page;
    bool glyphsQueued = false;
    float builtDensity = 0;
    Color builtColor;
};

/// Text among the sprites of the scene, sorted like them. Its sizes are UI units, a hundred to the world's one.
class WorldText final : public Text {
public:
    WorldText() : Text(Sorting::Own) {}

private:
    void BuildMesh(std::vector<Vertex>& quads) override;
};

}  // namespace reef
