// vantrel_changelog: reads CHANGELOG.md, the one record of releases, and
// writes what is made of it. Its entries start with a heading
// "## <version> (<yyyy-mm-dd>)", newest first; under each go paragraphs and
// "- " items, a line after the first of one indented or not.
// Usage:
//   vantrel_changelog newest CHANGELOG.md
//     prints the newest entry's version and date, as "<version>;<date>"
//   vantrel_changelog debian CHANGELOG.md PACKAGE MAINTAINER OUTPUT
//     writes the changelog in Debian's format, which Debian's tools expect
//     of share/doc/<package>/changelog
//   vantrel_changelog releases CHANGELOG.md
//     prints the AppStream metainfo's <release> elements
// Bytes go through as they are: the file is UTF-8, and the outputs are too.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <cstdio>

namespace
{

struct Entry {
    QByteArray version;
    QByteArray date; // yyyy-mm-dd
    // Its paragraphs and items in order, each one's lines joined by "\n"
    // with their blanks cut off; an item still starts with "- ".
    QList<QByteArray> blocks;
};

int fail(const QByteArray &what)
{
    std::fprintf(stderr, "%s\n", what.constData());
    return 1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(const QByteArray &line)
{
    for (const char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// The blanks, line ends included, off both ends.
QByteArray stripped(const QByteArray &line)
{
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isSpace(line.at(start)))
        ++start;
    while (end > start && isSpace(line.at(end - 1)))
        --end;
    return line.sliced(start, end - start);
}

// "## 0.44.0 (2026-12-24)" starts an entry; anything else on the line does not.
bool readHeading(const QByteArray &line, Entry &entry)
{
    if (!line.startsWith("## ") || line.size() < 4 || !isDigit(line.at(3)))
        return false;
    qsizetype at = 4;
    while (at < line.size() && (isDigit(line.at(at)) || line.at(at) == '.'))
        ++at;
    const QByteArray rest = line.sliced(at);
    // " (yyyy-mm-dd)"
    if (rest.size() != 13 || !rest.startsWith(" (") || !rest.endsWith(')') || rest.at(6) != '-' ||
        rest.at(9) != '-')
        return false;
    for (const qsizetype digit : {2, 3, 4, 5, 7, 8, 10, 11})
        if (!isDigit(rest.at(digit)))
            return false;
    entry.version = line.sliced(3, at - 3);
    entry.date = rest.sliced(2, 10);
    return true;
}

// The entries, newest first. The title above the first and any other
// heading are skipped; a heading, an empty line or a new item ends a block.
QList<Entry> readEntries(const QByteArray &text)
{
    QList<Entry> entries;
    QByteArray block;
    QList<QByteArray> lines = text.split('\n');
    // A file saved with Windows' line ends reads as one with "\n" alone.
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // One step past the last line, to end the last block.
    lines.append(QByteArray());
    for (const QByteArray &line : std::as_const(lines)) {
        if (!block.isEmpty() && (line.startsWith('#') || isBlank(line) || line.startsWith("- "))) {
            entries.last().blocks.append(block);
            block.clear();
        }
        Entry entry;
        if (readHeading(line, entry))
            entries.append(entry);
        else if (entries.isEmpty() || line.startsWith('#') || isBlank(line))
            continue;
        else if (block.isEmpty())
            block = stripped(line);
        else
            block += '\n' + stripped(line);
    }
    return entries;
}

// An item's text without its "- ", or without each of several in a row.
QByteArray withoutMarks(QByteArray text)
{
    while (text.startsWith("- "))
        text.remove(0, 2);
    return text;
}

// "Tue, 22 Dec 2026 0N:00:00 +0000" for 2026-12-22 and hour N.
QByteArray rfc2822Date(const QByteArray &date, int hour)
{
    const int year = date.sliced(0, 4).toInt();
    const int month = date.sliced(5, 2).toInt();
    const int day = date.sliced(8, 2).toInt();
    // Sakamoto's weekday rule; 0 is Sunday.
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    static constexpr const char *weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int y = month < 3 ? year - 1 : year;
    const int weekday = (y + y / 4 - y / 100 + y / 400 + offsets[month - 1] + day) % 7;
    return QByteArray(weekdays[weekday]) + ", " + QByteArray::number(day) + ' ' +
           months[month - 1] + ' ' + date.sliced(0, 4) + ' ' +
           QByteArray::number(hour).rightJustified(2, '0') + ":00:00 +0000";
}

// Each paragraph or item of an entry becomes one "*" item. The markdown
// gives days only; a release on the same day as older ones is stamped an
// hour after each, as Debian wants every entry later than the one before.
QByteArray debianChangelog(const QList<Entry> &entries, const QByteArray &package,
                           const QByteArray &maintainer)
{
    QByteArray result;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const Entry &entry = entries.at(index);
        int hour = 0;
        for (qsizetype older = index + 1; older < entries.size(); ++older)
            if (entries.at(older).date == entry.date)
                ++hour;
        result += package + " (" + entry.version + ") unstable; urgency=medium\n\n";
        for (const QByteArray &block : entry.blocks)
            result += "  * " + withoutMarks(block).replace("\n", "\n    ") + '\n';
        result += "\n -- " + maintainer + "  " + rfc2822Date(entry.date, hour) + "\n\n";
    }
    while (result.endsWith("\n\n"))
        result.chop(1);
    return result;
}

// Backquoted spans as <code>, on text already escaped.
QByteArray withCode(const QByteArray &text)
{
    QByteArray result;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype close = text.at(at) == '`' ? text.indexOf('`', at + 1) : -1;
        if (close > at + 1) {
            result += "<code>" + text.sliced(at + 1, close - at - 1) + "</code>";
            at = close + 1;
        } else {
            result += text.at(at);
            ++at;
        }
    }
    return result;
}

// The <release> elements of every entry, newest first, indented to sit in
// <releases>: paragraphs become <p>, runs of items a <ul>.
QByteArray metainfoReleases(const QList<Entry> &entries)
{
    QByteArray xml;
    for (const Entry &entry : entries) {
        xml += "    <release version=\"" + entry.version + "\" date=\"" + entry.date + "\">\n";
        xml += "      <description>\n";
        bool inList = false;
        for (const QByteArray &block : entry.blocks) {
            const bool isItem = block.startsWith("- ");
            QByteArray text = isItem ? withoutMarks(block) : block;
            text.replace('\n', ' ');
            text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
            text = withCode(text);
            if (isItem && !inList)
                xml += "        <ul>\n";
            else if (inList && !isItem)
                xml += "        </ul>\n";
            inList = isItem;
            if (isItem)
                xml += "          <li>" + text + "</li>\n";
            else
                xml += "        <p>" + text + "</p>\n";
        }
        if (inList)
            xml += "        </ul>\n";
        xml += "      </description>\n    </release>\n";
    }
    if (xml.endsWith('\n'))
        xml.chop(1);
    return xml;
}

bool print(const QByteArray &text)
{
    return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
               static_cast<std::size_t>(text.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QList<QByteArray> args = [&] {
        QList<QByteArray> all;
        for (int i = 1; i < argc; ++i)
            all.append(argv[i]);
        return all;
    }();
    const QByteArray command = args.value(0);
    const qsizetype expected = command == "debian" ? 5 : 2;
    if ((command != "newest" && command != "debian" && command != "releases") ||
        args.size() != expected)
        return fail("usage: vantrel_changelog newest|releases CHANGELOG.md\n"
                    "       vantrel_changelog debian CHANGELOG.md PACKAGE MAINTAINER OUTPUT");

    const QByteArray markdown = args.at(1);
    QFile file(QFile::decodeName(markdown));
    if (!file.open(QIODevice::ReadOnly))
        return fail("cannot read " + markdown + ": " + file.errorString().toLocal8Bit());
    const QList<Entry> entries = readEntries(file.readAll());
    if (entries.isEmpty())
        return fail(markdown + " has no heading \"## <version> (<yyyy-mm-dd>)\"");

    if (command == "newest")
        return print(entries.first().version + ';' + entries.first().date) ? 0 : 1;
    if (command == "releases")
        return print(metainfoReleases(entries)) ? 0 : 1;

    const QString output = QFile::decodeName(args.at(4));
    QSaveFile saved(output);
    if (!saved.open(QIODevice::WriteOnly) ||
        saved.write(debianChangelog(entries, args.at(2), args.at(3))) < 0 || !saved.commit())
        return fail("cannot write " + args.at(4) + ": " + saved.errorString().toLocal8Bit());
    return 0;
}
