#include "core/utils/zip_archive.h"

#include "core/async/errors.h"
#include "core/platform/program_modules.h"
#include "core/utils/zip_api.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace merivane {

namespace {

// 1 January 2000, 00:00: a fixed time so that the same workbook always gives the same bytes.
constexpr quint16 fixedDosDate = (20 << 9) | (1 << 5) | 1;
constexpr quint16 fixedDosTime = 0;
constexpr quint64 maxZipField = 0xFFFFFFFFull;

void appendLe16(QByteArray& out, quint16 value)
{
    const char bytes[2] = {char(value & 0xFF), char(value >> 8)};
    out.append(bytes, 2);
}

void appendLe32(QByteArray& out, quint32 value)
{
    const char bytes[4] = {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF), char(value >> 24)};
    out.append(bytes, 4);
}

void putLe32(QByteArray& out, qsizetype at, quint32 value)
{
    char* p = out.data() + at;
    p[0] = char(value & 0xFF);
    p[1] = char((value >> 8) & 0xFF);
    p[2] = char((value >> 16) & 0xFF);
    p[3] = char(value >> 24);
}

// A raw deflate stream (as ZIP stores it) appended to a byte array, with the CRC and size of what
// went in.
class Deflate {
public:
    Deflate()
    {
        // Level 3: on sheet XML about twice as fast as zlib's default level 6, for a file about a
        // fifth larger. A 16 KiB window and memory level 7 hold the deflater in 128 KiB instead of
        // 256: a sheet's rows repeat within a few rows, and its file comes out no larger.
        if (deflateInit2(&stream_, 3, Z_DEFLATED, -14, 7, Z_DEFAULT_STRATEGY) != Z_OK)
            throw AppException(QStringLiteral("deflateInit2 failed"));
    }
    ~Deflate() { deflateEnd(&stream_); }
    Deflate(const Deflate&) = delete;
    Deflate& operator=(const Deflate&) = delete;

    quint32 crc() const { return crc_; }
    quint64 size() const { return size_; }

    void write(QByteArray& out, const char* data, qsizetype size)
    {
        crc_ = quint32(crc32_z(crc_, reinterpret_cast<const Bytef*>(data), size_t(size)));
        size_ += quint64(size);
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream_.avail_in = uInt(size);
        // Chunks are far below 4 GiB; a larger one goes through in pieces.
        while (size > 0) {
            const qsizetype piece = std::min<qsizetype>(size, qsizetype(1) << 30);
            stream_.avail_in = uInt(piece);
            while (stream_.avail_in > 0)
                pump(out, Z_NO_FLUSH);
            size -= piece;
        }
    }

    void finish(QByteArray& out)
    {
        while (pump(out, Z_FINISH) != Z_STREAM_END) {
        }
    }

private:
    int pump(QByteArray& out, int flush)
    {
        constexpr qsizetype room = 16 * 1024;
        const qsizetype before = out.size();
        if (out.capacity() < before + room)
            out.reserve(std::max(before + room, out.capacity() * 2));
        out.resize(before + room);
        stream_.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream_.avail_out = uInt(room);
        const int result = deflate(&stream_, flush);
        out.resize(before + room - qsizetype(stream_.avail_out));
        if (result == Z_STREAM_ERROR)
            throw AppException(QStringLiteral("deflate failed"));
        return result;
    }

    z_stream stream_ {};
    quint32 crc_ = quint32(crc32_z(0, nullptr, 0));
    quint64 size_ = 0;
};

} // namespace

struct ZipWriter::State {
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 offset = 0;
    };

    // Bytes not yet handed to the device (all of the archive when there is none).
    QByteArray out;
    QIODevice* device = nullptr;
    quint64 written = 0; // bytes already handed to the device
    std::vector<Entry> entries;
    bool finished = false;

    static quint16 flagsOf(const QByteArray& name)
    {
        for (const char c : name)
            if (uchar(c) >= 0x80)
                return 0x0800; // the name is UTF-8
        return 0;
    }

    quint64 position() const { return written + quint64(out.size()); }

    void toDevice(const char* data, qsizetype size)
    {
        if (device->write(data, size) != size)
            throw AppException(QStringLiteral("The archive could not be written: %1").arg(device->errorString()));
        written += quint64(size);
    }

    // Hands what is held to the device once enough has gathered (`force`: whatever is held). Inside
    // an entry only on a device that can seek back to the entry's header.
    void spill(bool insideEntry, bool force = false)
    {
        constexpr qsizetype enough = 16 * 1024;
        if (!device || out.isEmpty() || (!force && out.size() < enough) || (insideEntry && device->isSequential()))
            return;
        toDevice(out.constData(), out.size());
        out.resize(0);
    }

    // The local header with its sizes left blank; returns where in the archive the CRC goes.
    quint64 beginEntry(const QString& name)
    {
        if (finished)
            throw AppException(QStringLiteral("The archive is already written"));
        Entry entry;
        entry.name = name.toUtf8();
        entry.offset = position();
        if (entry.offset > maxZipField || entries.size() >= 0xFFFF)
            throw AppException(QStringLiteral("The archive is too large"));
        appendLe32(out, 0x04034b50);
        appendLe16(out, 20); // version needed: deflate
        appendLe16(out, flagsOf(entry.name));
        appendLe16(out, 8); // deflate
        appendLe16(out, fixedDosTime);
        appendLe16(out, fixedDosDate);
        const quint64 crcAt = position();
        appendLe32(out, 0);
        appendLe32(out, 0);
        appendLe32(out, 0);
        appendLe16(out, quint16(entry.name.size()));
        appendLe16(out, 0);
        out.append(entry.name);
        entries.push_back(std::move(entry));
        return crcAt;
    }

    void endEntry(quint64 crcAt, quint32 crc, quint64 compressedSize, quint64 size)
    {
        if (compressedSize > maxZipField || size > maxZipField)
            throw AppException(QStringLiteral("A part of the archive is larger than 4 GiB"));
        Entry& entry = entries.back();
        entry.crc = crc;
        entry.compressedSize = compressedSize;
        entry.size = size;
        if (crcAt >= written) {
            const qsizetype at = qsizetype(crcAt - written);
            putLe32(out, at, crc);
            putLe32(out, at + 4, quint32(compressedSize));
            putLe32(out, at + 8, quint32(size));
        } else {
            // The header is already on the device: its sizes are written over their places.
            QByteArray sizes;
            appendLe32(sizes, crc);
            appendLe32(sizes, quint32(compressedSize));
            appendLe32(sizes, quint32(size));
            const quint64 end = written;
            if (!device->seek(qint64(crcAt)))
                throw AppException(QStringLiteral("The archive could not be written: %1").arg(device->errorString()));
            written = crcAt;
            toDevice(sizes.constData(), sizes.size());
            if (!device->seek(qint64(end)))
                throw AppException(QStringLiteral("The archive could not be written: %1").arg(device->errorString()));
            written = end;
        }
        spill(false);
    }

    void deflateInto(const QString& name, const std::function<void(Deflate&)>& write)
    {
        const quint64 crcAt = beginEntry(name);
        const quint64 start = position();
        Deflate deflate;
        write(deflate);
        deflate.finish(out);
        endEntry(crcAt, deflate.crc(), position() - start, deflate.size());
    }
};

ZipWriter::ZipWriter(QIODevice* device)
    : state_(std::make_unique<State>())
{
    state_->device = device;
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::add(const QString& name, const QByteArray& bytes)
{
    state_->deflateInto(name, [&](Deflate& deflate) { deflate.write(state_->out, bytes.constData(), bytes.size()); });
}

void ZipWriter::add(const QString& name, std::unique_ptr<ZipPartSource> source)
{
    state_->deflateInto(name, [&](Deflate& deflate) {
        QByteArray chunk;
        source->restart();
        while (source->nextChunk(chunk))
            deflate.write(state_->out, chunk.constData(), chunk.size());
    });
}

void ZipWriter::add(const QString& name, const std::function<void(const ZipPartSink& sink)>& produce)
{
    state_->deflateInto(name, [&](Deflate& deflate) {
        produce([&](QByteArrayView bytes) {
            deflate.write(state_->out, bytes.data(), bytes.size());
            state_->spill(true);
        });
    });
}

QByteArray ZipWriter::finish()
{
    QByteArray& out = state_->out;
    const quint64 directoryStart = state_->position();
    for (const State::Entry& entry : state_->entries) {
        appendLe32(out, 0x02014b50);
        appendLe16(out, 20); // made by: MS-DOS attributes, version 2.0
        appendLe16(out, 20);
        appendLe16(out, State::flagsOf(entry.name));
        appendLe16(out, 8);
        appendLe16(out, fixedDosTime);
        appendLe16(out, fixedDosDate);
        appendLe32(out, entry.crc);
        appendLe32(out, quint32(entry.compressedSize));
        appendLe32(out, quint32(entry.size));
        appendLe16(out, quint16(entry.name.size()));
        appendLe16(out, 0); // extra field
        appendLe16(out, 0); // comment
        appendLe16(out, 0); // disk
        appendLe16(out, 0); // internal attributes
        appendLe32(out, 0); // external attributes
        appendLe32(out, quint32(entry.offset));
        out.append(entry.name);
    }
    const quint64 directorySize = state_->position() - directoryStart;
    if (directoryStart > maxZipField || directorySize > maxZipField)
        throw AppException(QStringLiteral("The archive is too large"));
    appendLe32(out, 0x06054b50);
    appendLe16(out, 0);
    appendLe16(out, 0);
    appendLe16(out, quint16(state_->entries.size()));
    appendLe16(out, quint16(state_->entries.size()));
    appendLe32(out, quint32(directorySize));
    appendLe32(out, quint32(directoryStart));
    appendLe16(out, 0);
    state_->finished = true;
    state_->entries.clear();
    state_->spill(false, true);
    return std::exchange(out, {});
}

namespace {

// libzip, from its module: loaded the first time an archive is opened and kept for the run.
const ZipApi& zipApi()
{
    return requiredModule<ZipApi>(QStringLiteral("MerivaneZip"), MERIVANE_ZIP_ENTRY);
}

} // namespace

ZipReader::ZipReader(const QByteArray& bytes, const TableReadLimits& limits)
    : bytes_(bytes)
    , limits_(limits)
{
    if (bytes_.size() > limits_.maxFileBytes)
        throw TableReadError(TableReadFailure::tooLarge, QStringLiteral("file of %1 bytes").arg(bytes_.size()));
    const ZipApi& lib = zipApi();
    zip_error_t error;
    lib.error_init(&error);
    zip_source_t* source = lib.source_buffer_create(bytes_.constData(), zip_uint64_t(bytes_.size()), 0, &error);
    if (source)
        archive_ = lib.open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) {
        const QString detail = QString::fromUtf8(lib.error_strerror(&error));
        if (source)
            lib.source_free(source);
        lib.error_fini(&error);
        throw TableReadError(TableReadFailure::notZip, detail);
    }
    lib.error_fini(&error);
    const zip_int64_t entries = lib.get_num_entries(archive_, 0);
    if (entries > limits_.maxEntries) {
        lib.discard(archive_);
        archive_ = nullptr;
        throw TableReadError(TableReadFailure::tooManyEntries, QStringLiteral("%1 entries").arg(entries));
    }
}

ZipReader::~ZipReader()
{
    if (archive_)
        zipApi().discard(archive_);
}

bool ZipReader::contains(const QString& name) const
{
    return zipApi().name_locate(archive_, name.toUtf8().constData(), 0) >= 0;
}

QList<QString> ZipReader::names() const
{
    const ZipApi& lib = zipApi();
    QList<QString> names;
    const zip_int64_t count = lib.get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(lib.get_name(archive_, zip_uint64_t(i), 0)));
    return names;
}

namespace {

// Inflated chunks handed from the thread that inflates to the one that reads them. At most
// `maxWaiting` chunks wait between the two, so memory stays bounded whatever the entry's size;
// the chunks read are handed back to be filled again.
struct ChunkPipe {
    static constexpr size_t maxWaiting = 4;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> waiting, spare;
    bool inflated = false; // no more chunks will come: the entry is done, or failed
    bool abandoned = false; // the reader stopped (its sink threw)
    std::exception_ptr failure;
};

} // namespace

bool ZipReader::read(const QString& name, const std::function<void(const QByteArray&)>& sink)
{
    const ZipApi& lib = zipApi();
    const zip_int64_t index = lib.name_locate(archive_, name.toUtf8().constData(), 0);
    if (index < 0)
        return false;
    zip_stat_t stat;
    lib.stat_init(&stat);
    // The declared size is checked first (cheap); the bytes are counted as they unpack, because a
    // hostile archive may declare less than it holds.
    const bool sized = lib.stat_index(archive_, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
    if (sized && (stat.size > zip_uint64_t(limits_.maxEntryBytes) || qint64(stat.size) + unpackedTotal_ > limits_.maxTotalBytes))
        throw TableReadError(TableReadFailure::tooLarge, name + QStringLiteral(" declares %1 bytes").arg(stat.size));
    zip_file_t* file = lib.fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file)
        throw TableReadError(TableReadFailure::notZip, QString::fromUtf8(lib.strerror(archive_)));

    constexpr qsizetype chunkSize = 64 * 1024;
    qint64 entryTotal = 0;
    // Inflates the next chunk into `chunk`: false at the end of the entry. Throws on damage or
    // beyond the limits.
    const auto inflateInto = [&](QByteArray& chunk) {
        chunk.resize(chunkSize);
        const zip_int64_t n = lib.fread(file, chunk.data(), zip_uint64_t(chunk.size()));
        if (n < 0)
            throw TableReadError(TableReadFailure::notZip, QString::fromUtf8(lib.file_strerror(file)));
        entryTotal += n;
        if (entryTotal > limits_.maxEntryBytes || unpackedTotal_ + entryTotal > limits_.maxTotalBytes)
            throw TableReadError(TableReadFailure::tooLarge, name + QStringLiteral(" unpacks beyond the limit"));
        chunk.resize(qsizetype(n));
        return n > 0;
    };

    // A small entry is inflated and read in turns on this thread.
    if (sized && stat.size < zip_uint64_t(4 * chunkSize)) {
        QByteArray chunk;
        try {
            while (inflateInto(chunk))
                sink(chunk);
        } catch (...) {
            lib.fclose(file);
            throw;
        }
        lib.fclose(file);
        unpackedTotal_ += entryTotal;
        return true;
    }

    // A large one (a sheet) is inflated on a thread of its own while this one reads what is
    // already inflated, so that the two overlap.
    ChunkPipe pipe;
    std::thread inflater([&] {
        try {
            for (;;) {
                QByteArray chunk;
                {
                    std::unique_lock lock(pipe.mutex);
                    pipe.changed.wait(lock, [&] { return pipe.waiting.size() < ChunkPipe::maxWaiting || pipe.abandoned; });
                    if (pipe.abandoned)
                        break;
                    if (!pipe.spare.empty()) {
                        chunk = std::move(pipe.spare.front());
                        pipe.spare.pop_front();
                    }
                }
                if (!inflateInto(chunk))
                    break;
                const std::lock_guard lock(pipe.mutex);
                pipe.waiting.push_back(std::move(chunk));
                pipe.changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(pipe.mutex);
            pipe.failure = std::current_exception();
        }
        const std::lock_guard lock(pipe.mutex);
        pipe.inflated = true;
        pipe.changed.notify_all();
    });
    const auto finish = [&] {
        inflater.join();
        lib.fclose(file);
    };
    try {
        for (;;) {
            QByteArray chunk;
            {
                std::unique_lock lock(pipe.mutex);
                pipe.changed.wait(lock, [&] { return !pipe.waiting.empty() || pipe.inflated; });
                // A damaged entry or one beyond the limits fails at once, before the chunks
                // inflated ahead of the damage are read.
                if (pipe.waiting.empty() || pipe.failure)
                    break;
                chunk = std::move(pipe.waiting.front());
                pipe.waiting.pop_front();
                pipe.changed.notify_all();
            }
            sink(chunk);
            const std::lock_guard lock(pipe.mutex);
            pipe.spare.push_back(std::move(chunk));
        }
    } catch (...) {
        {
            const std::lock_guard lock(pipe.mutex);
            pipe.abandoned = true;
            pipe.changed.notify_all();
        }
        finish();
        throw;
    }
    finish();
    if (pipe.failure)
        std::rethrow_exception(pipe.failure);
    unpackedTotal_ += entryTotal;
    return true;
}

} // namespace merivane
