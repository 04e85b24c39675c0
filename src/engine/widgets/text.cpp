/*
 * Lays out text, fits its object to it and builds the quads that draw its glyphs. A change goes
 * through Invalidate, which drops the parsed characters and the layout; Chars and Lines make them
 * again when next asked. Changed texts also queue up, so that PrepareChangedGlyphs can draw their
 * glyphs together before each drawing, ahead of BuildMesh. Carets and hit tests read the same
 * layout and line corners as the mesh, so they agree with what is drawn.
 */
#include "engine/widgets/text.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"
#include "engine/render/gl/device.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text/text_mesh.h"

namespace reef {
namespace {

constexpr std::string_view kKeyPrefix = "string_";

Callback<std::string(std::string_view)>& Translator() {
    static Callback<std::string(std::string_view)> translator;
    return translator;
}

// A box without size sets no limit, where it would otherwise leave no room for a character.
float Bound(float length) { return length > 0 ? length : kUnbounded; }

/// Those whose glyphs PrepareChangedGlyphs is to draw.
std::vector<Ref<Text>>& Changed() {
    static std::vector<Ref<Text>> changed;
    return changed;
}

// Exists for its initialiser, which registers the callback during static initialisation.
const bool kPreparesGlyphs = (BeforeEachDrawing(&Text::PrepareChangedGlyphs), true);

}  // namespace

REEF_COMPONENT(Text);
REEF_COMPONENT(WorldText);

void Text::Describe(Members<Text>& m) {
    m.Base<Graphic>();
    // Only this property translates keys; SetText takes its text literally.
    m.Property(
         "text", &Text::text, +[](Text& self, std::string_view value) { self.SetText(Translated(value)); })
        .Names("text");
    m.Property("font", &Text::font, &Text::SetFont);
    m.Property("fontSize", &Text::fontSize, &Text::SetFontSize);
    m.Property("align", &Text::align, &Text::SetAlign);
    m.Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
    m.Property("richText", &Text::richText, &Text::SetRichText);
    m.Property("wrap", &Text::wrap, &Text::SetWrap);
    m.Property("shrink", &Text::shrink, &Text::SetShrink);
    m.Property("fit", &Text::fit, &Text::SetFit);
    m.Property("outline", &Text::outline, &Text::SetOutline);
    m.Property("shadow", &Text::shadow, &Text::SetShadow);
    m.Property("gradient", &Text::gradient, &Text::SetGradient);
    m.Property("preferredWidth", &Text::PreferredWidth);
    m.Property("preferredHeight", &Text::PreferredHeight);
    m.Method("SetText", &Text::SetText);
}

/// Text rarely lies on whole pixels, so it is drawn finer than the screen and filtered down: twice as fine on a small
/// window, where that shows most.
float Text::GlyphDensity() {
    const float screen = Canvas::ScaleFactor();
    // A scale of 0.5 gives 1, 1 gives 2 and 2 gives 2.5. Rounding up to quarters keeps small
    // changes of the window from making meshes stale.
    return std::ceil(std::min(2 * screen, std::max(2.f, 1.25f * screen)) * 4) / 4;
}

void Text::SetTranslator(Callback<std::string(std::string_view)> translator) { Translator() = std::move(translator); }

std::string Text::Translated(std::string_view textOrKey) {
    return textOrKey.starts_with(kKeyPrefix) && Translator() ? Translator()(textOrKey) : std::string(textOrKey);
}

Text::Text(Sorting sorting) : Graphic(sorting) { raycastTarget = false; }

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

void Text::Invalidate() {
    // Both caches must be dropped before FitObject, which measures the new text.
    parsed = false;
    laidOutFor.reset();
    MarkMeshDirty();
    FitObject();
    QueueGlyphs();
}

// `glyphsQueued` keeps a text that changes several times in a frame from being queued twice.
void Text::QueueGlyphs() {
    // Without a display nothing is drawn, and nothing would take the queue.
    if (gl::Context() && !std::exchange(glyphsQueued, true)) Changed().emplace_back(this);
}

void Text::PrepareChangedGlyphs() {
    // Kept from frame to frame, so that a counting number allocates nothing.
    static std::vector<GlyphRequest> wanted;
    wanted.clear();
    for (const Ref<Text>& text : Changed()) {
        // The text may have gone since it was queued.
        if (!text) continue;
        // Cleared even for a text that is not running, or it could never be queued again.
        text->glyphsQueued = false;
        if (text->Running()) text->MeshFor(Color{}, GlyphDensity()).Requests(wanted);
    }
    Changed().clear();
    // A full page would leave these texts to start a new one while they are drawn, when the rasteriser's threads are
    // busy and each text draws its glyphs alone; they start it here instead, with all of their glyphs.
    if (!wanted.empty() && !GlyphPage::Current()->Prepare(wanted)) {
        GlyphPage::StartNew();
        GlyphPage::Current()->Prepare(wanted);
    }
}

void Text::FitObject() {
    if (fit == Fit::None || !Running()) return;
    Vec2 size = Object().Size();
    // Width comes first, because the height depends on where lines wrap at that width.
    if (FitsAlong(fit, 0)) size.x = PreferredWidth();
    if (FitsAlong(fit, 1)) size.y = Measure(size.x).y;
    // A new size comes back here through OnRectChanged; rounding must not keep that going.
    if (glm::distance(size, Object().Size()) > 0.005f) Object().SetSize(size);
}

const std::vector<StyledChar>& Text::Chars() {
    if (!std::exchange(parsed, true)) RichText::Parse(text, fontSize, richText, chars);
    return chars;
}

TextFlow Text::FlowAt(float width) const {
    return {.face = font ? font->face : Typeface::Body,
            .width = wrap ? Bound(width) : kUnbounded,
            .lineSpacing = lineSpacing,
            .letterSpacing = font ? font->letterSpacing : 0,
            .stretch = font ? font->stretch : 1};
}

Vec2 Text::Measure(float width) {
    // Separate from `layout`, so that measuring at another width leaves the cached lines intact.
    static TextLayout trial;
    trial.Flow(Chars(), FlowAt(width));
    return trial.size;
}

float Text::PreferredWidth() { return Measure(kUnbounded).x; }
float Text::PreferredHeight() { return Measure(Object().Size().x).y; }

const TextLayout& Text::Lines() {
    const Vec2 box = Object().Size();
    // The layout is reused while the box keeps its size; Invalidate empties `laidOutFor` to force
    // a new one.
    if (std::exchange(laidOutFor, box) == box) return layout;
    layout.Fit(Chars(), FlowAt(box.x), shrink ? Vec2(Bound(box.x), Bound(box.y)) : Vec2(kUnbounded));
    return layout;
}

// Reads `layout` as it stands, so Lines must have been called since the last change.
Vec2 Text::CornerOf(const TextLayout::Line& line) const {
    const Rect rect = Object().LocalRect();
    // At least one line high, so that an empty text still has a place for its caret.
    const float height = std::max(layout.size.y, line.size * kLineHeight);
    const Vec2 slack = rect.Size() - Vec2(line.width, height);
    // With y upwards, text 40 high in a box of 100 at a fraction of 0.5 has its first line's top
    // at 30 + 40 = 70 above the bottom. Text larger than the box makes the slack negative and
    // sticks out according to its alignment.
    return rect.min + slack * FractionOf(align) + Vec2(0, height - line.top) + scroll;
}

Rect Text::CaretAt(int index) {
    // Stands in when there are no lines, so the caret gets its height from the font size.
    TextLayout::Line line{.size = fontSize};
    for (const TextLayout::Line& candidate : Lines().lines) {
        // The last line that begins at or before the index wins, so an index where a line begins
        // belongs to that line and not to the end of the one before.
        if (candidate.begin <= std::max(index, 0)) line = candidate;
    }
    Vec2 top = CornerOf(line);
    // The caret stands behind the character before it; at the start of a line there is none, and
    // it stays at the corner.
    if (const int before = std::min(index, line.end) - 1; before >= line.begin) {
        top.x += layout.places[before].x + layout.places[before].advance;
    }
    return {top - Vec2(0, line.size * kLineHeight), top};
}

int Text::IndexAt(Vec2 point) {
    if (Lines().lines.empty()) return 0;
    TextLayout::Line line = layout.lines.front();
    for (const TextLayout::Line& candidate : layout.lines) {
        // Picks the lowest line whose top is not below the point. A point above the text gets the
        // first line, one beneath it the last.
        if (CornerOf(candidate).y >= point.y) line = candidate;
    }
    const float x = point.x - CornerOf(line).x;
    // Passes a character once the point is beyond its middle: at x 10 with an advance of 8, a
    // point at 13 stays before it and one at 15 goes behind.
    int index = line.begin;
    while (index < line.end && layout.places[index].x + layout.places[index].advance / 2 < x) ++index;
    return index;
}

const Texture* Text::MeshTexture() const { return page ? page->GetTexture().get() : nullptr; }

// Alpha is ignored, since BuildMesh colours the quads with an alpha of 1; a fade alone does not
// make the mesh stale.
bool Text::IsMeshStale() const { return builtColor != GetColor().WithAlpha(1) || builtDensity != GlyphDensity(); }

TextMesh Text::MeshFor(Color tint, float density) {
    static Font look;  // kept with `corners`, so that a counting number allocates nothing
    // A copy, so that this text's tint and overrides do not reach the shared font.
    look = font ? *font : Font{};
    look.top = look.top * tint;
    // The text's own gradient replaces the bottom colour untinted.
    look.bottom = gradient.value_or(look.bottom * tint);
    look.outline = outline.value_or(look.outline);
    look.shadow = shadow.value_or(look.shadow);

    static std::vector<Vec2> corners;
    corners.clear();
    // Lines also brings `layout` up to date, which CornerOf and the mesh below rely on.
    for (const TextLayout::Line& line : Lines().lines) corners.push_back(CornerOf(line));
    return {Chars(), layout, corners, look, density};
}

void Text::BuildMesh(std::vector<Vertex>& quads) {
    builtColor = GetColor().WithAlpha(1);
    builtDensity = GlyphDensity();
    const TextMesh mesh = MeshFor(builtColor, builtDensity);
    page = GlyphPage::Current();
    if (mesh.Build(*page, quads)) return;
    // The page could not take all the glyphs. A mesh has one texture, so the quads made so far are
    // dropped and the whole text is built again on a new page.
    GlyphPage::StartNew();
    page = GlyphPage::Current();
    quads.clear();
    mesh.Build(*page, quads);
}

void WorldText::BuildMesh(std::vector<Vertex>& quads) {
    Text::BuildMesh(quads);
    // The layout is in interface units, while this text is drawn in world units.
    for (Vertex& vertex : quads) vertex.position /= kUiUnitsPerWorldUnit;
}

}  // namespace reef
