#pragma once

#include "templates/FormSheet.h"

#include <QDialog>

#include <functional>

class ImageView;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class UserPrompts;

/// "Kimlik Tanit": a named form sheet with the list of the identity boxes'
/// keys and sample images of both sides, saved as N.tnm, N_ON.jpg and
/// N_ARKA.jpg in the Config folder. Keeps nothing after it closes.
class TFKimlikTanit : public QDialog
{
    Q_OBJECT

public:
    /// `boxNames`: the window's labelled boxes in creation order; `scan`
    /// scans one image (null when none was taken), empty when no scanner is wired.
    TFKimlikTanit(QString configFolder, QStringList boxNames, UserPrompts &prompts,
                  std::function<QImage()> scan, QWidget *parent = nullptr);

    QLineEdit *nameBox() const { return m_name; }
    ImageView *frontView() const { return m_front; }
    ImageView *backView() const { return m_back; }
    const FormSheet &sheet() const { return m_sheet; }

    /// "Kaydet".
    void KaydetClick();
    void loadSheet(const QString &tnmPath);
    /// "Temizle".
    void TemizleClick();
    void loadIntoActivePage(const QString &imagePath);

private:
    /// The open button beside "Form Adı".
    void SBLoadClick();
    /// "Tara".
    void TaraClick();
    /// "Dosyadan Yükle".
    void DosyadanYukleClick();
    void showRows();
    ImageView *activeView() const;
    static void loadImage(ImageView *view, const QString &path);

    QString m_configFolder;
    QStringList m_boxNames;
    UserPrompts &m_prompts;
    std::function<QImage()> m_scan;
    FormSheet m_sheet;
    QLineEdit *m_name = nullptr;
    QTableWidget *m_list = nullptr;
    QTabWidget *m_pages = nullptr;
    ImageView *m_front = nullptr;
    ImageView *m_back = nullptr;
};
