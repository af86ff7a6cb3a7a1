#pragma once

#include "core/SettingKey.h"

#include <QList>
#include <QStringList>

/// Every key of the settings file "Vesikon.Ini", once. The program reads and
/// writes its settings only through these and `Settings`.
namespace Setting {
using T = SettingKey::Type;

inline constexpr SettingKey DateSeparator{
    "Common", "Tarih Ayiraci", T::Text, ".",
    "The character between day, month and year in every date shown, typed and parsed."};
inline constexpr SettingKey ScannerName{
    "Common", "Default Scanner", T::Text, "",
    "The SANE device to scan with (such as `test:0`); empty until a scanner is chosen in "
    "\"Ayarlar\"."};
inline constexpr SettingKey ScannerVendor{
    "Common", "Default Scanner Vendor", T::Text, "",
    "The chosen scanner's maker, written with it, so that the scanner is found again when its "
    "device name changes."};
inline constexpr SettingKey ScannerModel{
    "Common", "Default Scanner Model", T::Text, "",
    "The chosen scanner's model, written with it for the same reason."};
inline constexpr SettingKey ShowColourCopy{
    "Common", "Orjinal Resmi Goster", T::Flag, "0",
    "1: the readers show the scan's colour copy instead of the grey working image."};
inline constexpr SettingKey ArchivePath{
    "Common",
    "ArchivePath",
    T::Path,
    nullptr,
    "The folder of the archive copies of the scanned documents.",
    "`<home>/Archive/`"};
inline constexpr SettingKey DatedArchive{
    "Common", "Archive\\YYYY\\MM\\DD\\ klasorunu kullan", T::Flag, "0",
    "1: the archive copies go into a folder per day (year/month/day) inside the archive folder."};
inline constexpr SettingKey Language{
    "Common", "Dil", T::Text, "",
    "The interface's language (\"English\", \"Türkçe\", or a code such as `en`); empty follows "
    "the desktop's language."};

inline constexpr SettingKey AutoSend{
    "Tarama Sonrası", "Otomatik Forma Gonder", T::Flag, "0",
    "1: after every scan the form is typed into the mapped program (or handed to the hotel "
    "system)."};
inline constexpr SettingKey WorkingFileAsJpeg{
    "Tarama", "Tararken JPEG olarak kaydet", T::Flag, "0",
    "1: the working image read by the engine is written as JPEG, else as TIFF."};
inline constexpr SettingKey DefaultResolution{
    "Scanner", "Default Resolution", T::Number, "300",
    "The resolution a scan asks for, in dots per inch; a value that is no number counts as 300."};

inline constexpr SettingKey WindowWidth{
    "Gorunum",
    "Width",
    T::Number,
    nullptr,
    "The main window's outer width in pixels; a value that is no number keeps the width.",
    "the window's width at start"};
inline constexpr SettingKey WindowHeight{
    "Gorunum",
    "Height",
    T::Number,
    nullptr,
    "The main window's outer height in pixels; a value that is no number keeps the height.",
    "the window's height at start"};
inline constexpr SettingKey DebugPage{
    "Gorunum", "Debug Aktif", T::Flag, "0",
    "1: the \"Debug\" page (the word listing and the plain text) is shown."};
inline constexpr SettingKey OriginalPage{
    "Gorunum", "Orjinal Resim Aktif", T::Flag, "0",
    "1: the \"Orjinal\" page (the scan's colour copy and the field mapping) is shown."};
inline constexpr SettingKey ScanPanelHeight{
    "Gorunum", "Tarama Paneli Yuksekligi", T::Number, "0",
    "The scan panel's height in pixels, kept when the clerk moves the divider; 0 keeps the "
    "window's own division."};

inline constexpr SettingKey NationalityAsBirthplace{
    "Aktarim", "Pasaportta Uyrugu Dogum Yerine de Yaz", T::Flag, "1",
    "1: after a machine-readable document the nationality is also written as the place of "
    "birth."};
inline constexpr SettingKey TargetCaption{
    "Aktarim", "Aktarilacak Form Adi", T::Text, "",
    "The title of the other program's window the form is typed into; written by \"Form "
    "Ayarla\"."};
inline constexpr SettingKey TargetClass{
    "Aktarim", "Aktarilacak Form Class", T::Text, "",
    "The class (role) of that window; written by \"Form Ayarla\"."};
inline constexpr SettingKey SendPosition{
    "Aktarim", "Comboboxlara SiraNo Gonder", T::Flag, "0",
    "1: a list box of the other program gets the item's position (from the `SiraNosu` keys) "
    "instead of the text."};
inline constexpr SettingKey TabAfterPosition{"Aktarim", "SiraNodan Sonra Tab Gonder", T::Flag, "0",
                                             "1: a Tab key follows a position sent to a list box."};
inline constexpr SettingKey EnterAfterPosition{
    "Aktarim", "SiraNodan Sonra Enter Gonder", T::Flag, "0",
    "1: an Enter key follows a position sent to a list box."};
inline constexpr SettingKey FoldCapitals{
    "Aktarim", "ÜÇÖİŞĞ ile UCOSIG ile degistir", T::Flag, "0",
    "1: Turkish capitals are typed as plain Latin ones (Ü as U, Ş as S, …)."};
inline constexpr SettingKey PlainBirthDate{"Aktarim", "Dogum Tarihinde . veya / gönderme", T::Flag,
                                           "1",
                                           "1: the birth date is typed without its separators."};

inline constexpr SettingKey AccurateProfile{
    "OCR", "Hassas Profile", T::Text, "DocumentArchiving_Accuracy",
    "The engine profile used when \"Hassas Oku\" is checked."};
inline constexpr SettingKey FastProfile{"OCR", "Hizli Profile", T::Text, "DocumentArchiving_Speed",
                                        "The engine profile used otherwise."};
inline constexpr SettingKey MinimumTypeScore{
    "OCR", "Kimlik Tipi Secimi İçin Min Skor %", T::Number, "65",
    "The least score, in percent, with which a document kind is chosen; a value that is no "
    "number counts as 65."};

inline constexpr SettingKey EnginePath{
    "Sistem", "FREngine.DLL Path", T::Path, "",
    "The engine plugin's file; empty looks for it beside the program and in its library "
    "folder."};
inline constexpr SettingKey EngineLog{
    "Engine", "OCR Loglarini Tut", T::Flag, "0",
    "1: the engine writes its log to `Config/OCRLog.txt`; the log holds what was read."};

inline constexpr SettingKey ColumnFixDone{
    "Reserved", "Veritabani Guncellemeleri Yapildi 2", T::Flag, "0",
    "Written 1 by the program once the identity table's one-time column fix has run."};
inline constexpr SettingKey LastRetentionPurge{
    "Reserved", "Son Saklama Temizligi", T::Date, "",
    "Written by the program: the day (yyyy-MM-dd) of the last purge at start."};

inline constexpr SettingKey ClearFormBeforeFront{
    "Otomatik", "Onyuz ise Once Temizle", T::Flag, "1",
    "1: the form is cleared before a front side is read."};

inline constexpr SettingKey IdentityConnectionString{
    "Kimlik Veritabani",
    "Connection String",
    T::Connection,
    nullptr,
    "The identity database; its password is kept in the keyring where there is one.",
    "`Provider=SQLite;Data Source=<home>/db/NOVRAKIMLIK.db`"};
inline constexpr SettingKey DuplicateCheck{
    "Kimlik Kaydet", "Aynı KimlikNosu Varsa Uyar", T::Flag, "0",
    "1: a save first looks for a stored record with the same passport or identity number and "
    "asks whether to update it."};

inline constexpr SettingKey BackupAtStart{
    "Yedekleme", "Acılısta Otomatik Yedekleme Atif", T::Flag, "1",
    "1: the identity database is copied once a day when the window opens."};
inline constexpr SettingKey BackupFolder{
    "Yedekleme", "Otomatik Yedekleme Dizini", T::Path, "Yedek/",
    "The root of the daily copies, one folder per weekday; a relative path lies in the home "
    "folder."};

inline constexpr SettingKey ImageDays{
    "Gizlilik", "Resim Saklama Gunu", T::Number, "0",
    "Archived images are deleted this many days after their record was saved; 0 keeps them."};
inline constexpr SettingKey DeletedDays{
    "Gizlilik", "Silinen Kayit Saklama Gunu", T::Number, "0",
    "Records marked deleted are erased, with their images, this many days later; 0 keeps them."};
inline constexpr SettingKey RecordYears{
    "Gizlilik", "Kayit Saklama Yili", T::Number, "0",
    "Every record is erased, with its images, this many years after the check-in; 0 keeps them."};

inline constexpr SettingKey HotelConnectionString{
    "Pelinta Otel", "ConnectionStr", T::Connection, "",
    "The hotel system's database; empty when there is none. Written by the connection "
    "dialog."};
inline constexpr SettingKey RebuildNameLine{
    "Rezervasyon", "Profilleri açtıktan sonra rezervasyondaki MADI alanını değiştir", T::Flag, "1",
    "1: after a guest-card transfer the reservation's name line is rebuilt from its "
    "guests."};
inline constexpr SettingKey SurnameFirst{"Rezervasyon", "MADI Soyad Ad Seklinde Olussun", T::Flag,
                                         "1", "1: that name line puts the surname first."};

inline constexpr SettingKey CompanyName{"Destek", "Firma Adi", T::Text, "Vesikon",
                                        "The supplier's name in the support dialog."};
inline constexpr SettingKey DocumentationHost{
    "Destek", "Dokuman Sunucusu", T::Text, "",
    "The web server that serves the manual, the video and the updates page."};
inline constexpr SettingKey HotelSystemSite{"Destek", "Otel Sistemi Web Sitesi", T::Text, "",
                                            "The hotel system's web site."};
inline constexpr SettingKey WebSite{"Destek", "Web Sitesi", T::Text, "",
                                    "The supplier's web site."};
inline constexpr SettingKey InfoAddress{"Destek", "Bilgi EPosta", T::Text, "",
                                        "The address for questions."};
inline constexpr SettingKey SupportAddress{"Destek", "Destek EPosta", T::Text, "",
                                           "The address for support requests."};
inline constexpr SettingKey FeedbackAddress{"Destek", "Yorum EPosta", T::Text, "",
                                            "The address for comments."};
inline constexpr SettingKey ManualPath{"Destek", "Klavuz Yolu", T::Text,
                                       "/ftpnovra/Vesikon/klavuz/klavuz.mht",
                                       "The manual's path on the documentation server."};
inline constexpr SettingKey VideoPath{"Destek", "Video Yolu", T::Text,
                                      "/ftpnovra/VesikonVideo/Vesikon.html",
                                      "The introduction video's path on that server."};
inline constexpr SettingKey UpdatesPath{"Destek", "Guncellemeler Yolu", T::Text,
                                        "/yeniservis/newservis/guncellemeler.asp?q_PROGADI=Vesikon",
                                        "The updates page's path on that server."};
inline constexpr SettingKey OfficePlace{
    "Destek", "%1 Yeri", T::Text, "",
    "Where an office is; %1 is \"Ofis 1\" to \"Ofis 4\" or \"Çağrı Merkezi\"."};
inline constexpr SettingKey OfficePhone{"Destek", "%1 Tel", T::Text, "",
                                        "That office's telephone number."};

inline constexpr SettingKey ValueReplacement{
    "%1 Aktariminda Degistir", "%2", T::Text, "%2",
    "What the value %2 of the box %1 (`EDIT_PASS_UYRUK`, `EDIT_BELGETIPI`, "
    "`EDIT_PASS_CINSIYET`) becomes when it is typed into another program; for `EDIT_PASS_UYRUK` "
    "also the place of birth a nationality gives. Every value met is written mapped to itself, "
    "ready to be edited."};
inline constexpr SettingKey ListPosition{
    "%1", "%2 SiraNosu", T::Number, "-1",
    "The item to select in the other program's list box for the value %2 of the box %1 "
    "(a name beginning `EDIT_`); -1 selects none."};
} // namespace Setting

/// Reads and writes the settings file through the catalogue above. A read of
/// a missing key writes the key's default into the file (see SettingsStore).
class Settings
{
public:
    static QString text(const SettingKey &key);
    /// For a key whose default the read supplies.
    static QString text(const SettingKey &key, const QString &defaultValue);
    /// Text that is no integer gives the default.
    static int number(const SettingKey &key);
    static int number(const SettingKey &key, int defaultValue);
    /// "1" is on, anything else off.
    static bool flag(const SettingKey &key);
    static void write(const SettingKey &key, const QString &value);

    /// A key of a family: `parts` fill in "%1", "%2" of its names and default.
    static QString familyText(const SettingKey &family, const QStringList &parts);
    static int familyNumber(const SettingKey &family, const QStringList &parts);

    /// The settings file's path.
    static QString filePath();
    /// Every key, in the order of the settings reference.
    static const QList<const SettingKey *> &catalogue();
    /// The catalogue's key of that name (letter case aside, as the file
    /// compares), or null.
    static const SettingKey *find(const QString &section, const QString &key);

private:
    static QString filled(const char *name, const QStringList &parts);
};
