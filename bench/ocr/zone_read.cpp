// Reads the machine-readable zone of each image with the engine plugin's
// zone reader alone, as the plugin does before Tesseract reads the page:
// the page levelled, then the zone found and read either way up. Prints
// one JSON object per image:
//   {"file": "...", "lines": ["...", ...], "checks": "4/5", "doubts": ["  8 ", ...],
//    "upside_down": false,
//    "fit": 92.1, "tilt": 0.00, "boxes": [[left, top, right, bottom], ...], "ms": 41}
//
//   zone_read MODEL IMAGE...

#include "ocr/plugins/tesseract/CardFinder.h"
#include "ocr/plugins/tesseract/ZoneChoice.h"
#include "ocr/plugins/tesseract/ZoneFinder.h"
#include "ocr/plugins/tesseract/ZoneGlyphModel.h"
#include "ocr/plugins/tesseract/ZoneLineImage.h"
#include "ocr/plugins/tesseract/ZoneTextReader.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// With ZONE_DEBUG=DIR: every candidate's lines, as cut out, go to DIR and
// what each reads to stderr.
void debugCandidates(const ZoneGlyphModel &model, Pix *page, const char *dir, int image)
{
    Pix *grey = pixConvertTo8(page, 0);
    const std::vector<ZoneCandidate> candidates = FindZoneCandidates(grey);
    std::fprintf(stderr, "image %d: %zu candidates\n", image, candidates.size());
    for (std::size_t c = 0; c < candidates.size() && c < 8; ++c) {
        for (std::size_t i = 0; i < candidates[c].lines.size(); ++i) {
            const ZoneLineBox &b = candidates[c].lines[i];
            NormalisedLine line;
            const bool cut = CutOutLine(grey, b.box, b.capHeight, line);
            std::fprintf(stderr,
                         "  cand %zu line %zu box %d,%d-%d,%d cap %.1f cut %d ink %.0f-%.0f w %d\n",
                         c, i, b.box.left, b.box.top, b.box.right, b.box.bottom, b.capHeight, cut,
                         line.inkLeft, line.inkRight, line.width);
            if (!cut)
                continue;
            Pix *out = pixCreate(line.width, NormalisedLine::kHeight, 8);
            for (int y = 0; y < NormalisedLine::kHeight; ++y)
                for (int x = 0; x < line.width; ++x)
                    pixSetPixel(out, x, y, static_cast<l_uint32>(line.at(x, y) * 255));
            const std::string name = std::string(dir) + "/img" + std::to_string(image) + "-c" +
                                     std::to_string(c) + "-l" + std::to_string(i) + ".png";
            pixWrite(name.c_str(), out, IFF_PNG);
            pixDestroy(&out);
            for (const int length : candidates[c].lengths) {
                const std::vector<ZoneCellScores> cells = model.read(line, length, 0);
                std::string text;
                for (const ZoneCellScores &cell : cells) {
                    int best = 0;
                    for (int k = 0; k < 37; ++k)
                        if (cell.score[k] > cell.score[best])
                            best = k;
                    text += kZoneAlphabet[best];
                }
                std::fprintf(stderr, "    %d: %s\n", length, text.c_str());
                if (std::getenv("ZONE_DEBUG_SCORES"))
                    for (std::size_t k = 0; k < cells.size(); ++k) {
                        std::vector<std::pair<float, char>> s;
                        for (int c = 0; c < 37; ++c)
                            s.push_back({cells[k].score[c], kZoneAlphabet[c]});
                        std::sort(s.rbegin(), s.rend());
                        std::fprintf(stderr, "      %zu: %c %.2f %c %.2f %c %.2f\n", k, s[0].second,
                                     s[0].first, s[1].second, s[1].first, s[2].second, s[2].first);
                    }
            }
        }
    }
    pixDestroy(&grey);
}

// With ZONE_AS_ENGINE set, the page as the engine gives it to the zone
// reader when it lies upright: a card on a desk cut out, levelled and brought
// to its size at 300 dpi (or the image's own resolution).
Pix *pageAsEngine(Pix *pix)
{
    Pix *card = CardFinder::cutOut(pix);
    Pix *level = CardFinder::levelled(card ? card : pix, false);
    pixDestroy(&card);
    if (!level)
        return nullptr;
    const int dpi = pixGetXRes(level) >= 70 && pixGetXRes(level) <= 2400 ? pixGetXRes(level) : 300;
    if (Pix *normal = CardFinder::normalised(level, dpi)) {
        pixDestroy(&level);
        return normal;
    }
    return level;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zone_read MODEL IMAGE...\n");
        return 2;
    }
    setMsgSeverity(L_SEVERITY_NONE);
    ZoneGlyphModel model;
    if (!model.load(argv[1])) {
        std::fprintf(stderr, "%s\n", model.error().c_str());
        return 1;
    }
    const ZoneTextReader reader(model);
    for (int i = 2; i < argc; ++i) {
        Pix *pix = pixRead(argv[i]);
        if (!pix) {
            std::printf("{\"file\": \"%s\", \"error\": \"unreadable\"}\n", argv[i]);
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        Pix *level = std::getenv("ZONE_AS_ENGINE")
                         ? pageAsEngine(pix)
                         : pixDeskewGeneral(pix, 0, 12, 0, 0, 0, nullptr, nullptr);
        const ZoneReading zone = reader.read(level ? level : pix);
        if (const char *dir = std::getenv("ZONE_DEBUG"))
            debugCandidates(model, level ? level : pix, dir, i - 1);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::string lines;
        for (const ZoneLine &line : zone.lines)
            lines += (lines.empty() ? "\"" : ", \"") + line.text + "\"";
        std::string doubts;
        for (const ZoneLine &line : zone.lines)
            doubts += (doubts.empty() ? "\"" : ", \"") + line.doubts + "\"";
        std::string boxes;
        for (const ZoneLine &line : zone.lines)
            boxes += (boxes.empty() ? "[" : ", [") + std::to_string(line.box.left) + ", " +
                     std::to_string(line.box.top) + ", " + std::to_string(line.box.right) + ", " +
                     std::to_string(line.box.bottom) + "]";
        std::printf("{\"file\": \"%s\", \"lines\": [%s], \"checks\": \"%d/%d\", "
                    "\"doubts\": [%s], \"upside_down\": %s, \"fit\": %.1f, \"tilt\": %.2f, "
                    "\"boxes\": [%s], \"ms\": %lld}\n",
                    argv[i], lines.c_str(), zone.checksPassed, zone.checkCount, doubts.c_str(),
                    zone.upsideDown ? "true" : "false", zone.meanFit, zone.tilt, boxes.c_str(),
                    static_cast<long long>(ms));
        pixDestroy(&level);
        pixDestroy(&pix);
    }
    return 0;
}
