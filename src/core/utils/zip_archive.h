#pragma once
// Thin wrappers around libzip for the spreadsheet writer and reader: a writer that deflates parts
// into an in-memory archive (large parts generated piece by piece), and a reader that enforces
// TableReadLimits while it unpacks.
#include "core/utils/table_read_error.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct zip;
typedef struct zip zip_t;

namespace merivane {

// A part whose bytes are produced in chunks.
class ZipPartSource {
public:
    virtual ~ZipPartSource() = default;
    virtual void restart() = 0;
    // Sets `out` to the next chunk; false when the part is complete.
    virtual bool nextChunk(QByteArray& out) = 0;
};

// Where a part's bytes go, piece by piece.
using ZipPartSink = std::function<void(QByteArrayView bytes)>;

// Writes a ZIP archive in one pass, in memory or to a device as it is made: each part is deflated
// once, straight into the archive, and its local header carries its exact sizes (no data
// descriptors or ZIP64 records, which some spreadsheet programs dislike; a part beyond 4 GiB is
// refused).
class ZipWriter {
public:
    // Without a device the archive is kept in memory and finish() returns it. With one, the bytes go
    // to it as they are made: on a device that can seek (a file) a part's header is written over
    // once its sizes are known, so a large part is never held; on one that cannot, each part is
    // held until it is complete. Throws an AppException when the device refuses a write.
    explicit ZipWriter(QIODevice* device = nullptr);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Entries are stored in the order they are added, deflated, with a fixed modification time.
    void add(const QString& name, const QByteArray& bytes);
    // Reads the source's chunks once, from the first.
    void add(const QString& name, std::unique_ptr<ZipPartSource> source);
    // A part whose bytes `produce` hands to the sink it is given, each piece deflated as it comes.
    void add(const QString& name, const std::function<void(const ZipPartSink& sink)>& produce);
    // Writes the central directory and returns the archive's bytes (nothing when they went to a
    // device); the writer is spent afterwards.
    QByteArray finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

class ZipReader {
public:
    // Opens an archive; throws TableReadError (notZip, tooLarge, tooManyEntries).
    ZipReader(const QByteArray& bytes, const TableReadLimits& limits);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool contains(const QString& name) const;
    // Entry names in archive order.
    QList<QString> names() const;
    // Feeds the unpacked bytes of an entry to `sink` in chunks; false when there is no such entry.
    // Throws TableReadError(tooLarge) as soon as the entry or the archive exceeds the limits.
    bool read(const QString& name, const std::function<void(const QByteArray&)>& sink);

private:
    QByteArray bytes_;
    TableReadLimits limits_;
    zip_t* archive_ = nullptr;
    qint64 unpackedTotal_ = 0;
};

} // namespace merivane
