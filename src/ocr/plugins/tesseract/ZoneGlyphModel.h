#pragma once

#include "ocr/plugins/tesseract/ZoneChoice.h"

#include <string>
#include <vector>

struct NormalisedLine;

/// The zone characters as the OCR-B font draws them, in a few stroke
/// weights, and as blurred captures at 100-200 dpi show them (each weight's
/// degraded samples averaged), at the scale of a NormalisedLine: a
/// character cell of the model's width, capitals from row kCapTop to
/// kBaseline. Reads a line by
/// placing the zone's fixed-pitch grid on it and measuring how well each
/// character fits each position (normalised cross-correlation), so that
/// characters that touch or break apart are read like any other.
class ZoneGlyphModel
{
public:
    /// The model's file name, beside the engine plugin in "ocr-models".
    static constexpr const char *kFileName = "ocrb-zone.glyphs";

    /// Loads the model written by vesikon-zone-model; false with error().
    bool load(const std::string &path);
    bool isLoaded() const { return !m_templates.empty(); }
    const std::string &error() const { return m_error; }

    /// How well every zone character fits each of the `length` positions of
    /// the line, and where each position was found (its centre column).
    /// `pitch` is the distance of the characters in the line's columns; 0
    /// takes it from the line's ends.
    /// With `captured`, a soft line's characters are fitted to the templates
    /// of degraded captures too (ZoneCellScores::score); `drawn` always
    /// holds the fits to the drawing alone.
    std::vector<ZoneCellScores> read(const NormalisedLine &line, int length, double pitch = 0,
                                     std::vector<double> *centres = nullptr,
                                     bool captured = false) const;
    /// The pitch of a line of `length` characters, from its ends.
    double pitchOf(const NormalisedLine &line, int length) const;

    int cellWidth() const { return m_width; }
    /// A character's usual ink width, in the model's columns.
    double inkWidth() const { return m_inkWidth; }

private:
    struct Template {
        std::vector<float> pixels; // mean 0, norm 1, over the rows compared
    };
    struct Fits {
        std::array<float, 37> best{};
        int bestClass = 0;
    };
    using Classes = std::array<bool, 37>;
    Fits fitsAt(const NormalisedLine &line, int centre, int dy, int first, int last,
                const Classes *only = nullptr) const;
    void fitCells(const NormalisedLine &line, const std::vector<double> &grid, int first, int last,
                  std::vector<ZoneCellScores> &cells,
                  std::array<float, 37> ZoneCellScores::*into) const;
    std::vector<double> placeGrid(const NormalisedLine &line, int length) const;

    int m_width = 0;
    int m_weights = 0;     // templates per character
    int m_drawn = 0;       // the first m_drawn templates are drawn, not captured
    int m_plain = 0;       // the drawn, plain weight: places the grid
    double m_inkWidth = 0; // a character's usual ink width, in columns
    // m_templates[character][weight]
    std::vector<std::vector<Template>> m_templates;
    std::string m_error;
};
