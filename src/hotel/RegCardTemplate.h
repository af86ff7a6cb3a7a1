#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

/// The registration card's layout, kept as our own JSON file (Forms/RegCard.json):
/// a page in millimetres and boxes placed on it, each either a fixed text or
/// a data field filled from the identity record when the card is drawn.
class RegCardTemplate
{
public:
    struct Box {
        QString name;         // unique within the template, shown by the designer
        bool isField = false; // a data field (value of `text` as column) or a fixed text
        QString text;         // the fixed text, or the field's column name
        double x = 0;         // mm from the page's left margin
        double y = 0;         // mm from the page's top margin
        double width = 0;     // mm
        double height = 0;    // mm
        QString fontFamily = QStringLiteral("Arial");
        int fontPixels = 13; // character height in pixels at 96 dpi
        bool bold = false;
        bool centred = false;
        bool underline = false; // a line under the box
    };

    QSizeF pageSize{210, 297}; // mm, portrait A4
    double margin = 10;        // mm, every side
    QList<Box> boxes;

    /// The built-in card: "Registration Card" and six labelled fields.
    static RegCardTemplate builtIn();
    /// The six data fields of the built-in card, in their order.
    static QStringList builtInFields();

    /// Raises EException naming the file when it cannot be read or parsed.
    static RegCardTemplate load(const QString &path);
    /// Raises EException naming the file when it cannot be written.
    void save(const QString &path) const;

    /// Where the card's template lives: Forms/RegCard.json in the home folder.
    static QString defaultPath();
    /// Writes the built-in template there when the file does not exist yet
    /// (never over a designed one) and returns its path.
    static QString ensureFile();

    QByteArray toJson() const;
    static RegCardTemplate fromJson(const QByteArray &json, QString *error);
};
