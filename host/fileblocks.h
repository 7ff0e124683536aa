// The blocks in which every disk layer hands a file's bytes to the system: a
// pass reads and writes its file a piece at a time, and a system call per
// piece would cost more than the shift itself. The layers differ only in the
// call that reads or writes at an offset, which each passes in.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace vantrel
{

// Taken whole whatever the file's size, so the memory a pass uses is the same
// for every file. A batch of large files spends less in the system with
// blocks of a megabyte than of a quarter of one; larger blocks lose more in
// the processor's caches than they save in calls.
inline constexpr qint64 fileBlockSize = 1024 * 1024;

// A block of fileBlockSize bytes, or none.
using FileBlock = std::unique_ptr<char[]>;

// The blocks of closed files, kept for the next files the thread opens: each
// file of a batch opens an input and an output, and a block the system hands
// out anew is faulted in page by page each time, which costs more than the
// bytes it then holds. No more are kept than one input and one output hold.
class SpareBlocks
{
public:
    static FileBlock take()
    {
        if constexpr (keptBlocks == 0) {
            return FileBlock(new char[fileBlockSize]);
        } else {
            std::vector<FileBlock> &spare = kept();
            if (spare.empty())
                return FileBlock(new char[fileBlockSize]);
            FileBlock block = std::move(spare.back());
            spare.pop_back();
            return block;
        }
    }

    static void giveBack(FileBlock block)
    {
        if constexpr (keptBlocks > 0) {
            std::vector<FileBlock> &spare = kept();
            if (block && spare.size() < keptBlocks)
                spare.push_back(std::move(block));
        }
    }

private:
#ifdef Q_OS_WIN
    // mingw-w64's destructors of thread_local objects hang the program's
    // exit under Wine, so Windows keeps no blocks between files.
    static constexpr std::size_t keptBlocks = 0;
#else
    static constexpr std::size_t keptBlocks = 2;
#endif

    static std::vector<FileBlock> &kept()
    {
        thread_local std::vector<FileBlock> spare = [] {
            std::vector<FileBlock> blocks;
            blocks.reserve(keptBlocks);
            return blocks;
        }();
        return spare;
    }
};

// The block read ahead of the pieces a pass asks for.
class ReadAhead
{
public:
    ReadAhead() = default;
    ~ReadAhead() { SpareBlocks::giveBack(std::move(block)); }
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Copies length bytes at offset into buffer: from the block when it holds
    // them, else from the blocks read anew that hold them. Blocks are read
    // from the file's block bounds, so that the system copies whole pages of
    // its cache and reads no byte twice; a piece across a bound takes its
    // two parts from two blocks. A piece longer than a block is read straight
    // into the buffer. readAt(offset, into, needed, most) reads at least
    // needed and at most most bytes and returns how many, or -1 after a
    // failure it has described.
    template <typename ReadAt>
    bool read(qint64 offset, char *buffer, qint64 length, ReadAt &&readAt)
    {
        if (length > fileBlockSize)
            return readAt(offset, buffer, length, length) >= 0;
        while (length > 0) {
            if (offset < start || offset >= start + filled) {
                if (!block)
                    block = SpareBlocks::take();
                start = offset - offset % fileBlockSize;
                filled = 0;
                const qint64 needed = std::min(offset - start + length, fileBlockSize);
                const qint64 got = readAt(start, block.get(), needed, fileBlockSize);
                if (got < 0)
                    return false;
                filled = got;
            }
            const qint64 part = std::min(length, start + filled - offset);
            std::memcpy(buffer, block.get() + (offset - start), static_cast<std::size_t>(part));
            buffer += part;
            offset += part;
            length -= part;
        }
        return true;
    }

private:
    FileBlock block; // bytes read ahead, from file offset start on
    qint64 start = 0;
    qint64 filled = 0; // bytes of block that the file filled
};

// The pieces a pass writes, gathered into one block until it is full or the
// next piece does not follow on. A block is filled to its last byte, a piece
// split across two blocks where it must be, so that a pass's writes start
// and end on the bounds of the system's pages but for the last.
class WriteGather
{
public:
    WriteGather() = default;
    ~WriteGather() { SpareBlocks::giveBack(std::move(gathered)); }
    WriteGather(const WriteGather &) = delete;
    WriteGather &operator=(const WriteGather &) = delete;

    // writeAt(offset, data, length) writes all of it and returns false after
    // a failure it has described.
    template <typename WriteAt>
    bool write(qint64 offset, const char *data, qint64 length, WriteAt &&writeAt)
    {
        if (length > fileBlockSize)
            return flush(writeAt) && writeAt(offset, data, length);
        if (gatheredLength == 0 || offset != start + gatheredLength) {
            if (!flush(writeAt))
                return false;
            if (!gathered)
                gathered = SpareBlocks::take();
            start = offset;
        }
        const qint64 part = std::min(length, fileBlockSize - gatheredLength);
        std::memcpy(gathered.get() + gatheredLength, data, static_cast<std::size_t>(part));
        gatheredLength += part;
        if (part == length)
            return true;
        if (!flush(writeAt))
            return false;
        start = offset + part;
        std::memcpy(gathered.get(), data + part, static_cast<std::size_t>(length - part));
        gatheredLength = length - part;
        return true;
    }

    // Hands what is gathered to the file; it is dropped either way.
    template <typename WriteAt> bool flush(WriteAt &&writeAt)
    {
        if (gatheredLength == 0)
            return true;
        const bool written = writeAt(start, gathered.get(), gatheredLength);
        gatheredLength = 0;
        return written;
    }

private:
    FileBlock gathered;        // writes not yet handed to the file
    qint64 gatheredLength = 0; // bytes of gathered that hold them
    qint64 start = 0;          // file offset of gathered's first byte
};

} // namespace vantrel
