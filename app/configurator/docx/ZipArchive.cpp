/*
 * Packs entries into a zip archive and unpacks one, entirely in memory, through libzip buffer
 * sources. Each libzip handle is held by a unique_ptr whose deleter frees or discards it, so any
 * throw on the way releases it; ownership moves to the archive only once libzip has taken it, and
 * the pointer is then released. Every libzip failure ends in fail, which throws RuntimeError with
 * kFileAccessError and libzip's description.
 */
#include "ZipArchive.h"

#include "RuntimeError.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace vorn::docx {

namespace {

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
// zip_discard drops an archive without writing it, so an archive abandoned by an exception leaves
// the target buffer untouched.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;
using FilePtr = std::unique_ptr<zip_file_t, FileClose>;

[[noreturn]] void fail(const char* step, const char* reason) {
    throw RuntimeError(kFileAccessError, std::string(step) + ": " + reason);
}

// The reason is copied before zip_error_fini frees the error that owns the text.
[[noreturn]] void fail(const char* step, zip_error_t* error) {
    const std::string reason = zip_error_strerror(error);
    zip_error_fini(error);
    fail(step, reason.c_str());
}

// The bytes a buffer source holds after the archive was written into it.
QByteArray sourceBytes(zip_source_t* source) {
    // Runs after zip_close: the archive has been written into the buffer, whose size is learned by
    // seeking to its end.
    if (zip_source_open(source) < 0) {
        fail("zip", zip_error_strerror(zip_source_error(source)));
    }
    QByteArray bytes;
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(size);
        if (zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) != size) {
            bytes.clear();
        }
    }
    zip_source_close(source);
    // A failed tell gives -1 and a short read empties the bytes; either way the sizes differ and
    // this throws.
    if (bytes.size() != size) {
        fail("zip", "the archive could not be read back");
    }
    return bytes;
}

} // namespace

QByteArray zipArchive(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty growable buffer; ZIP_TRUNCATE below makes a new archive in it rather than reading
    // one.
    SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) {
        fail("zip", &error);
    }
    ArchivePtr archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        fail("zip", &error);
    }
    // Closing the archive would otherwise free the buffer the archive is written into.
    zip_source_keep(target.get());
    for (const ZipEntry& entry : entries) {
        // The entries' bytes stay alive in `entries` until the archive is closed below.
        SourcePtr data(zip_source_buffer(archive.get(), entry.data.constData(),
                                         static_cast<zip_uint64_t>(entry.data.size()), 0));
        if (!data) {
            fail("zip", zip_error_strerror(zip_get_error(archive.get())));
        }
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t index =
            zip_file_add(archive.get(), name.constData(), data.get(), ZIP_FL_ENC_UTF_8);
        // On failure the source is still held by data and is freed as the throw unwinds.
        if (index < 0) {
            fail("zip", zip_error_strerror(zip_get_error(archive.get())));
        }
        data.release(); // the archive owns the source now
        // Its return value is not checked; an entry whose method cannot be set keeps the library's
        // default.
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                 entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // If writing fails the archive is still held and is discarded on unwinding.
    if (zip_close(archive.get()) < 0) {
        fail("zip", zip_error_strerror(zip_get_error(archive.get())));
    }
    // A successful zip_close has already freed the archive, so the pointer must not discard it
    // again.
    archive.release(); // closed
    return sourceBytes(target.get());
}

std::map<QString, QByteArray> unzipArchive(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The buffer reads the caller's bytes in place; they outlive the archive because the archive
    // is gone when this returns.
    SourcePtr source(zip_source_buffer_create(bytes.constData(),
                                              static_cast<zip_uint64_t>(bytes.size()), 0, &error));
    if (!source) {
        fail("unzip", &error);
    }
    ArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    if (!archive) {
        fail("unzip", &error);
    }
    source.release(); // the archive owns its source
    std::map<QString, QByteArray> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        const auto index = static_cast<zip_uint64_t>(i);
        FilePtr file(zip_fopen_index(archive.get(), index, 0));
        // The file is opened before its stat, and either failure throws.
        if (zip_stat_index(archive.get(), index, 0, &stat) < 0 || !file) {
            fail("unzip", zip_error_strerror(zip_get_error(archive.get())));
        }
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        if (zip_fread(file.get(), data.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            fail("unzip", zip_file_strerror(file.get()));
        }
        // The map orders entries by name, not by their place in the archive; a name stored twice
        // keeps the later entry.
        entries[QString::fromUtf8(stat.name)] = data;
    }
    return entries;
}

} // namespace vorn::docx
