#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace reef {

/// One picture, cut out of its file together with exactly the definitions that it uses.
struct Drawing {
    std::string name;
    std::string where;  ///< "path:line", for messages
    std::string svg;    ///< a document that stands alone

    float width = 0, height = 0;    ///< in design units
    float scale = 2;                ///< pixels to a unit
    std::array<float, 4> border{};  ///< left, top, right, bottom, in units
    std::array<float, 2> pivot{0.5F, 0.5F};
    bool trim = true;
    /// The folder inside its atlas's folder that it comes from, if any: such sprites have pages of their own.
    std::string pageGroup;
};

/// Cuts SVG files into drawings. Errors are thrown as "path:line: message".
class SheetCutter {
public:
    SheetCutter();
    ~SheetCutter();

    /// Offers a file's definitions and styles to every sheet cut from now on.
    void Share(std::string path, std::string text);

    /// One drawing for each `<svg id>` child of the root; without any, the file itself, named after its stem.
    std::vector<Drawing> Cut(std::string path, std::string text) const;

private:
    struct Shared;
    std::unique_ptr<Shared> shared;
};

}  // namespace reef
