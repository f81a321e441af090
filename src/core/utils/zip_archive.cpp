#include "core/utils/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace merivane {

namespace {

// 1 January 2000, 00:00 UTC: a fixed time so that the same workbook always gives the same bytes.
constexpr time_t fixedModificationTime = 946684800;

[[noreturn]] void failZip(const char* what, zip_error_t* error)
{
    const QString detail = QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    throw AppException(detail);
}

// Feeds a ZipPartSource to libzip. The size is measured by one pass before the real one, so the
// archive carries exact sizes and needs no ZIP64 records that some spreadsheet programs dislike.
struct StreamedPart {
    std::unique_ptr<ZipPartSource> source;
    QByteArray chunk;
    qsizetype offset = 0;
    qint64 size = -1;
    zip_error_t error;

    qint64 measure()
    {
        if (size < 0) {
            size = 0;
            source->restart();
            while (source->nextChunk(chunk))
                size += chunk.size();
        }
        return size;
    }

    static zip_int64_t callback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* part = static_cast<StreamedPart*>(userdata);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            part->source->restart();
            part->chunk.clear();
            part->offset = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            zip_uint64_t written = 0;
            auto* target = static_cast<char*>(data);
            while (written < length) {
                if (part->offset >= part->chunk.size()) {
                    part->offset = 0;
                    if (!part->source->nextChunk(part->chunk)) {
                        part->chunk.clear();
                        break;
                    }
                    continue;
                }
                const auto n = std::min<zip_uint64_t>(length - written, zip_uint64_t(part->chunk.size() - part->offset));
                std::memcpy(target + written, part->chunk.constData() + part->offset, n);
                part->offset += qsizetype(n);
                written += n;
            }
            return zip_int64_t(written);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zip_uint64_t(part->measure());
            stat->mtime = fixedModificationTime;
            stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&part->error, data, length);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&part->error);
            delete part;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&part->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

} // namespace

struct ZipWriter::State {
    zip_source_t* buffer = nullptr;
    zip_t* archive = nullptr;
    std::vector<QByteArray> keptBytes; // libzip reads added buffers only when the archive closes

    void addSource(const QString& name, zip_source_t* source)
    {
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            failZip("zip_file_add", zip_get_error(archive));
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
        zip_file_set_mtime(archive, zip_uint64_t(index), fixedModificationTime, 0);
    }
};

ZipWriter::ZipWriter()
    : state_(std::make_unique<State>())
{
    zip_error_t error;
    zip_error_init(&error);
    state_->buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!state_->buffer)
        failZip("zip_source_buffer_create", &error);
    zip_source_keep(state_->buffer);
    state_->archive = zip_open_from_source(state_->buffer, ZIP_TRUNCATE, &error);
    if (!state_->archive) {
        zip_source_free(state_->buffer);
        failZip("zip_open_from_source", &error);
    }
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter()
{
    if (state_->archive)
        zip_discard(state_->archive);
    if (state_->buffer)
        zip_source_free(state_->buffer);
}

void ZipWriter::add(const QString& name, const QByteArray& bytes)
{
    state_->keptBytes.push_back(bytes);
    const QByteArray& kept = state_->keptBytes.back();
    zip_source_t* source = zip_source_buffer(state_->archive, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source)
        failZip("zip_source_buffer", zip_get_error(state_->archive));
    state_->addSource(name, source);
}

void ZipWriter::add(const QString& name, std::unique_ptr<ZipPartSource> source)
{
    auto* part = new StreamedPart {std::move(source), {}, 0, -1, {}};
    zip_error_init(&part->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* zipSource = zip_source_function_create(&StreamedPart::callback, part, &error);
    if (!zipSource) {
        zip_error_fini(&part->error);
        delete part;
        failZip("zip_source_function_create", &error);
    }
    zip_error_fini(&error);
    state_->addSource(name, zipSource);
}

QByteArray ZipWriter::finish()
{
    if (zip_close(state_->archive) < 0)
        failZip("zip_close", zip_get_error(state_->archive));
    state_->archive = nullptr;
    state_->keptBytes.clear();

    zip_source_t* buffer = state_->buffer;
    QByteArray out;
    if (zip_source_open(buffer) < 0)
        failZip("zip_source_open", zip_source_error(buffer));
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    out.resize(qsizetype(size));
    const zip_int64_t read = zip_source_read(buffer, out.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    if (read != size)
        failZip("zip_source_read", zip_source_error(buffer));
    return out;
}

ZipReader::ZipReader(const QByteArray& bytes, const TableReadLimits& limits)
    : bytes_(bytes)
    , limits_(limits)
{
    if (bytes_.size() > limits_.maxFileBytes)
        throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("file of %1 bytes").arg(bytes_.size()));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes_.constData(), zip_uint64_t(bytes_.size()), 0, &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) {
        const QString detail = QString::fromUtf8(zip_error_strerror(&error));
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        throw TableReadError(TableReadFailure::notZip, detail);
    }
    zip_error_fini(&error);
    const zip_int64_t entries = zip_get_num_entries(archive_, 0);
    if (entries > limits_.maxEntries) {
        zip_discard(archive_);
        archive_ = nullptr;
        throw TableReadError(TableReadFailure::tooManyEntries, QStringLiteral("%1 entries").arg(entries));
    }
}

ZipReader::~ZipReader()
{
    if (archive_)
        zip_discard(archive_);
}

bool ZipReader::contains(const QString& name) const
{
    return zip_name_locate(archive_, name.toUtf8().constData(), 0) >= 0;
}

QList<QString> ZipReader::names() const
{
    QList<QString> names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(zip_get_name(archive_, zip_uint64_t(i), 0)));
    return names;
}

bool ZipReader::read(const QString& name, const std::function<void(const QByteArray&)>& sink)
{
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), 0);
    if (index < 0)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The declared size is checked first (cheap); the bytes are counted as they unpack, because a
    // hostile archive may declare less than it holds.
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
        && (stat.size > zip_uint64_t(limits_.maxEntryBytes) || qint64(stat.size) + unpackedTotal_ > limits_.maxTotalBytes))
        throw TableReadError(TableReadFailure::tooLarge, name + QStringLiteral(" declares %1 bytes").arg(stat.size));
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file)
        throw TableReadError(TableReadFailure::notZip, QString::fromUtf8(zip_strerror(archive_)));
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 entryTotal = 0;
    try {
        for (;;) {
            const zip_int64_t n = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
            if (n < 0)
                throw TableReadError(TableReadFailure::notZip, QString::fromUtf8(zip_file_strerror(file)));
            if (n == 0)
                break;
            entryTotal += n;
            unpackedTotal_ += n;
            if (entryTotal > limits_.maxEntryBytes || unpackedTotal_ > limits_.maxTotalBytes)
                throw TableReadError(TableReadFailure::tooLarge, name + QStringLiteral(" unpacks beyond the limit"));
            sink(QByteArray::fromRawData(chunk.constData(), qsizetype(n)));
        }
    } catch (...) {
        zip_fclose(file);
        throw;
    }
    zip_fclose(file);
    return true;
}

} // namespace merivane
