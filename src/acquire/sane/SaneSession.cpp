#include "acquire/sane/SaneSession.h"

#include <QCoreApplication>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <cstring>

namespace {

QString text(SANE_String_Const s)
{
    return s ? QString::fromUtf8(s) : QString();
}

int findOption(SANE_Handle handle, const char *name)
{
    SANE_Int count = 0;
    if (sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return -1;
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor *d = sane_get_option_descriptor(handle, i);
        if (d && d->name && std::strcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap) &&
            SANE_OPTION_IS_SETTABLE(d->cap))
            return i;
    }
    return -1;
}

void setNumber(SANE_Handle handle, int option, double value)
{
    const SANE_Option_Descriptor *d = sane_get_option_descriptor(handle, option);
    SANE_Word word = d->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(value);
    sane_control_option(handle, option, SANE_ACTION_SET_VALUE, &word, nullptr);
}

void setTrue(SANE_Handle handle, const char *name)
{
    const int option = findOption(handle, name);
    if (option < 0 || sane_get_option_descriptor(handle, option)->type != SANE_TYPE_BOOL)
        return;
    SANE_Bool on = SANE_TRUE;
    sane_control_option(handle, option, SANE_ACTION_SET_VALUE, &on, nullptr);
}

void setColourMode(SANE_Handle handle)
{
    const int option = findOption(handle, SANE_NAME_SCAN_MODE);
    if (option < 0)
        return;
    const SANE_Option_Descriptor *d = sane_get_option_descriptor(handle, option);
    if (d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return;
    for (const SANE_String_Const *s = d->constraint.string_list; *s; ++s)
        if (std::strcmp(*s, SANE_VALUE_SCAN_MODE_COLOR) == 0) {
            QByteArray value(SANE_VALUE_SCAN_MODE_COLOR);
            value.resize(qMax<qsizetype>(d->size, value.size() + 1));
            sane_control_option(handle, option, SANE_ACTION_SET_VALUE, value.data(), nullptr);
            return;
        }
}

QList<double> rangeSteps(const SANE_Option_Descriptor *d)
{
    const auto value = [d](SANE_Word w) {
        return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : double(w);
    };
    const double min = value(d->constraint.range->min);
    const double max = value(d->constraint.range->max);
    const double quant = value(d->constraint.range->quant);
    QList<double> steps;
    if (quant > 0) {
        for (double v = min; v <= max + 1e-9; v += quant)
            steps.append(v);
        return steps;
    }
    // A continuous range: the usual scanner resolutions that lie inside it.
    for (double v : {75.0, 100.0, 150.0, 200.0, 300.0, 400.0, 600.0, 1200.0, 2400.0})
        if (v >= min && v <= max)
            steps.append(v);
    return steps;
}

QImage toImage(const SANE_Parameters &p, const QByteArray &data, int lines)
{
    const int width = p.pixels_per_line;
    const int bpl = p.bytes_per_line;
    const bool rgb = p.format == SANE_FRAME_RGB;
    QImage image(width, lines, rgb ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    for (int y = 0; y < lines; ++y) {
        const auto *src = reinterpret_cast<const uchar *>(data.constData()) + qsizetype(y) * bpl;
        uchar *dst = image.scanLine(y);
        const int samples = width * (rgb ? 3 : 1);
        for (int i = 0; i < samples; ++i) {
            if (p.depth == 8)
                dst[i] = src[i];
            else if (p.depth == 16)
                dst[i] = reinterpret_cast<const quint16 *>(src)[i] >> 8;
            else // depth 1: a set bit is black
                dst[i] = (src[i / 8] & (0x80 >> (i % 8))) ? 0 : 255;
        }
    }
    return image;
}

// The driver's status in the clerk's words, with SANE's own text beside it
// for whoever looks further.
QString describe(SANE_Status status)
{
    const char *words = nullptr;
    switch (status) {
    case SANE_STATUS_JAMMED:
        words = "Kağıt sıkıştı";
        break;
    case SANE_STATUS_NO_DOCS:
        words = "Besleyicide belge yok";
        break;
    case SANE_STATUS_COVER_OPEN:
        words = "Tarayıcının kapağı açık";
        break;
    case SANE_STATUS_DEVICE_BUSY:
        words = "Tarayıcı meşgul, başka bir program kullanıyor olabilir";
        break;
    case SANE_STATUS_ACCESS_DENIED:
        words = "Tarayıcıya erişim izni yok, USB aygıtının izinlerini denetleyin";
        break;
    case SANE_STATUS_IO_ERROR:
        words = "Tarayıcıyla iletişim kurulamadı";
        break;
    case SANE_STATUS_NO_MEM:
        words = "Bellek yetersiz";
        break;
    default:
        return QString::fromUtf8(sane_strstatus(status));
    }
    return QString::fromUtf8(words) + QStringLiteral(" (") +
           QString::fromUtf8(sane_strstatus(status)) + QLatin1Char(')');
}

Scanner::Outcome outcomeOf(SANE_Status status)
{
    return status == SANE_STATUS_CANCELLED ? Scanner::Outcome::Cancelled : Scanner::Outcome::Failed;
}

} // namespace

SaneSession::SaneSession(std::atomic<bool> &cancelFlag) : m_cancel(cancelFlag) {}

SaneSession::~SaneSession()
{
    shutdown();
}

bool SaneSession::ensureInit()
{
    if (!m_initialised)
        m_initialised = sane_init(nullptr, nullptr) == SANE_STATUS_GOOD;
    return m_initialised;
}

void SaneSession::shutdown()
{
    if (m_initialised)
        sane_exit();
    m_initialised = false;
}

void SaneSession::listSources()
{
    QList<ScannerSource> result;
    const SANE_Device **devices = nullptr;
    if (ensureInit() && sane_get_devices(&devices, SANE_FALSE) == SANE_STATUS_GOOD)
        for (int i = 0; devices[i]; ++i)
            result.append({text(devices[i]->name), text(devices[i]->vendor),
                           text(devices[i]->model), text(devices[i]->type)});
    Q_EMIT listed(result);
}

void SaneSession::fail(Scanner::Outcome outcome, const QString &error)
{
    m_outcome = outcome;
    m_error = error;
}

void *SaneSession::open(const QString &device)
{
    m_outcome = Scanner::Outcome::Done;
    m_error.clear();
    if (!ensureInit()) {
        fail(Scanner::Outcome::Failed,
             QCoreApplication::translate("SaneSession", "Tarayıcı sistemi (SANE) başlatılamadı."));
        return nullptr;
    }
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(device.toUtf8().constData(), &handle);
    if (status == SANE_STATUS_GOOD)
        return handle;
    // A device that is there but refuses is the clerk's to hear about; any
    // other refusal may be a name that changed with a new USB number.
    const bool there = status == SANE_STATUS_DEVICE_BUSY || status == SANE_STATUS_ACCESS_DENIED ||
                       status == SANE_STATUS_NO_MEM;
    fail(there ? Scanner::Outcome::Failed : Scanner::Outcome::NotFound, describe(status));
    return nullptr;
}

QList<double> SaneSession::listResolutions(const QString &device)
{
    QList<double> result;
    SANE_Handle handle = open(device);
    if (!handle)
        return result;
    const int option = findOption(handle, SANE_NAME_SCAN_X_RESOLUTION) >= 0
                           ? findOption(handle, SANE_NAME_SCAN_X_RESOLUTION)
                           : findOption(handle, SANE_NAME_SCAN_RESOLUTION);
    if (option >= 0) {
        const SANE_Option_Descriptor *d = sane_get_option_descriptor(handle, option);
        if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST)
            for (int i = 1; i <= d->constraint.word_list[0]; ++i)
                result.append(d->type == SANE_TYPE_FIXED ? SANE_UNFIX(d->constraint.word_list[i])
                                                         : double(d->constraint.word_list[i]));
        else if (d->constraint_type == SANE_CONSTRAINT_RANGE)
            result = rangeSteps(d);
    }
    sane_close(handle);
    return result;
}

void SaneSession::configure(void *handle, double resolution)
{
    setColourMode(handle);
    for (const char *name :
         {SANE_NAME_SCAN_RESOLUTION, SANE_NAME_SCAN_X_RESOLUTION, SANE_NAME_SCAN_Y_RESOLUTION})
        if (const int option = findOption(handle, name); option >= 0)
            setNumber(handle, option, resolution);
    // Border detection and deskew go by different names in different backends.
    for (const char *name :
         {"swdeskew", "deskew", "auto-deskew", "swcrop", "autocrop", "auto-crop", "auto-border"})
        setTrue(handle, name);
}

void SaneSession::acquire(const QString &device, double resolution)
{
    QImage image;
    if (SANE_Handle handle = open(device)) {
        configure(handle, resolution);
        image = scan(handle);
        sane_close(handle);
    }
    Q_EMIT finished(image, m_error, m_outcome);
}

QImage SaneSession::scan(void *handle)
{
    SANE_Status status = sane_start(handle);
    SANE_Parameters p;
    if (status == SANE_STATUS_GOOD)
        status = sane_get_parameters(handle, &p);
    if (status != SANE_STATUS_GOOD) {
        fail(outcomeOf(status), describe(status));
        sane_cancel(handle);
        return {};
    }
    if (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB) {
        fail(
            Scanner::Outcome::Failed,
            QCoreApplication::translate(
                "SaneSession", "Tarayıcı renkleri ayrı geçişlerde gönderiyor; bu desteklenmiyor."));
        sane_cancel(handle);
        return {};
    }
    const qint64 expected = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : -1;
    QByteArray data;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    int lastPercent = -1;
    for (;;) {
        if (m_cancel.load()) {
            sane_cancel(handle);
            fail(Scanner::Outcome::Cancelled, QString());
            return {};
        }
        SANE_Int length = 0;
        status =
            sane_read(handle, reinterpret_cast<SANE_Byte *>(buffer.data()), buffer.size(), &length);
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD) {
            fail(outcomeOf(status), describe(status));
            sane_cancel(handle);
            return {};
        }
        data.append(buffer.constData(), length);
        const int percent = expected > 0 ? int(qMin<qint64>(100, data.size() * 100 / expected)) : 0;
        if (percent != lastPercent)
            Q_EMIT progressed(lastPercent = percent);
    }
    sane_cancel(handle); // ends the scan cycle
    const int lines = p.bytes_per_line > 0 ? int(data.size() / p.bytes_per_line) : 0;
    if (lines == 0) {
        fail(Scanner::Outcome::Failed,
             QCoreApplication::translate("SaneSession", "Tarayıcı görüntü göndermedi."));
        return {};
    }
    return toImage(p, data, lines);
}
