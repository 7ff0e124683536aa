// The blocks in which every disk layer hands a file's bytes to the system: a
// pass reads and writes its file a piece at a time, and a system call per
// piece would cost more than the shift itself. The layers differ only in the
// call that reads or writes at an offset, which each passes in.
#pragma once

#include <QtGlobal>

#include <cstring>
#include <vector>

namespace vantrel
{

// Taken whole whatever the file's size, so the memory a pass uses is the same
// for every file.
inline constexpr qint64 fileBlockSize = 256 * 1024;

// The block read ahead of the pieces a pass asks for.
class ReadAhead
{
public:
    // Copies length bytes at offset into buffer: from the block when it holds
    // them, else from a block read anew at offset. A piece longer than a block
    // is read straight into the buffer. readAt(offset, into, needed, most)
    // reads at least needed and at most most bytes and returns how many, or
    // -1 after a failure it has described.
    template <typename ReadAt>
    bool read(qint64 offset, char *buffer, qint64 length, ReadAt &&readAt)
    {
        if (length > fileBlockSize)
            return readAt(offset, buffer, length, length) >= 0;
        if (offset < start || offset + length > start + filled) {
            block.resize(fileBlockSize);
            start = offset;
            filled = 0;
            const qint64 got = readAt(offset, block.data(), length, fileBlockSize);
            if (got < 0)
                return false;
            filled = got;
        }
        std::memcpy(buffer, block.data() + (offset - start), static_cast<std::size_t>(length));
        return true;
    }

private:
    std::vector<char> block; // bytes read ahead, from file offset start on
    qint64 start = 0;
    qint64 filled = 0; // bytes of block that the file filled
};

// The pieces a pass writes, gathered into one block until it is full or the
// next piece does not follow on.
class WriteGather
{
public:
    // writeAt(offset, data, length) writes all of it and returns false after
    // a failure it has described.
    template <typename WriteAt>
    bool write(qint64 offset, const char *data, qint64 length, WriteAt &&writeAt)
    {
        if (length > fileBlockSize)
            return flush(writeAt) && writeAt(offset, data, length);
        const auto gatheredLength = static_cast<qint64>(gathered.size());
        if (gathered.empty() || offset != start + gatheredLength ||
            gatheredLength + length > fileBlockSize) {
            if (!flush(writeAt))
                return false;
            gathered.reserve(fileBlockSize);
            start = offset;
        }
        gathered.insert(gathered.end(), data, data + length);
        return true;
    }

    // Hands what is gathered to the file; it is dropped either way.
    template <typename WriteAt> bool flush(WriteAt &&writeAt)
    {
        if (gathered.empty())
            return true;
        const bool written = writeAt(start, gathered.data(), static_cast<qint64>(gathered.size()));
        gathered.clear();
        return written;
    }

private:
    std::vector<char> gathered; // writes not yet handed to the file
    qint64 start = 0;           // file offset of gathered's first byte
};

} // namespace vantrel
