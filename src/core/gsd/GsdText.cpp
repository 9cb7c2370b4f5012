/*
 * Builds the GSD text line by line and writes it. lines() joins a fixed header box, fixed
 * parameter, keyword and baud rate sections, station values that carry the byte counts, then one
 * module and one slot per started 64 bytes, inputs before outputs. bytes() turns the lines into CR
 * LF text and write() puts that text on a device. writeGsdText() refuses out-of-range counts
 * before handing write() to writeFileAtomically(). Max_Module, the module list and the slot list
 * all derive from moduleCount(), which keeps them in step.
 */
#include "core/gsd/GsdText.h"

#include "core/common/Errors.h"
#include "core/common/SafeWrite.h"

#include <QDir>
#include <QIODevice>

namespace {

const QString Maker = QStringLiteral("Velmora");
const QString ProductLine = QStringLiteral("PROFIBUS Slave / SNMP Manager - Converter");

// Text of a box line between ";*" and the closing "*".
constexpr int BoxTextWidth = GsdText::BoxWidth - 3;

// The width is 2 for ";*", then BoxTextWidth (82) for the padded text, then 1 for "*", giving
// BoxWidth 85. leftJustified pads but does not cut, so a text longer than 82 characters makes the
// line wider than the box.
QString boxLine(const QString &text = {})
{
    return QStringLiteral(";*") + text.leftJustified(BoxTextWidth, QLatin1Char(' ')) + QLatin1Char('*');
}

// Contact lines stand under the maker's name on the vendor line.
QString contactLine(const QString &text)
{
    // The 11 blanks equal the length of " Vendor:   ", so each contact text starts in the same
    // column as the name on the vendor line.
    return boxLine(QString(11, QLatin1Char(' ')) + text);
}

void appendHeader(QStringList &lines)
{
    // The rule is ";* " (3), then 80 equals signs, then " *" (2), for 85 characters, the same
    // width as a boxLine.
    const QString boxRule = QStringLiteral(";* ") + QString(BoxTextWidth - 2, QLatin1Char('=')) + QStringLiteral(" *");
    // Lines built with boxLine and boxRule, and the closing ";" plus 84 asterisks, all take
    // BoxWidth. The top title line and the unframed lines are literal text.
    lines += QStringList{
        QStringLiteral(";"),
        QStringLiteral(";******************* ") + ProductLine + QStringLiteral(" **********************"),
        boxRule,
        boxLine(),
        boxLine(QStringLiteral(" Vendor:   ") + Maker),
        contactLine(QStringLiteral("Via Galileo Ferraris 118")),
        contactLine(QStringLiteral("10156 Torino (TO)")),
        contactLine(QStringLiteral("Italy")),
        contactLine(QStringLiteral("Tel.:   +39 011 2290 4410")),
        contactLine(QStringLiteral("Fax:    +39 011 2290 4411")),
        contactLine(QStringLiteral("E-Mail: support@velmora.com")),
        boxLine(),
        boxRule,
        boxLine(),
        boxLine(QStringLiteral(" Function:       ") + ProductLine),
        boxLine(),
        boxLine(),
        boxLine(QStringLiteral(" Order Number : HD40213-A1")),
        boxLine(),
        boxLine(),
        QStringLiteral(";") + QString(GsdText::BoxWidth - 1, QLatin1Char('*')),
        QString(),
        QString(),
        QStringLiteral("#Profibus_DP"),
        QString(),
        QString(),
    };
}

// Both rule lines are exactly `width` characters long, and the title line is padded with equals
// signs to the same width. For example, width 79 and "User-Prm-Data" give ";==== " (6) + 13 + 1 =
// 20 characters, followed by 59 equals signs.
void appendBanner(QStringList &lines, int width, const QString &title)
{
    const QString rule = QStringLiteral(";") + QString(width - 1, QLatin1Char('='));
    QString titleLine = QStringLiteral(";==== ") + title + QLatin1Char(' ');
    titleLine += QString(width - titleLine.size(), QLatin1Char('='));
    lines << rule << titleLine << rule << QString();
}

// Nothing here depends on the counts; only the banner width changes from section to section.
void appendFixedSections(QStringList &lines)
{
    appendBanner(lines, 85, QStringLiteral("Prm-Text-Def-List"));
    lines += QStringList{
        QStringLiteral("PrmText=1"),
        QStringLiteral("Text(0)=\"disable\""),
        QStringLiteral("Text(1)=\"enable\""),
        QStringLiteral("EndPrmText"),
        QString(),
        QStringLiteral("PrmText  = 2"),
        QStringLiteral("Text(0)  = \"clock up\""),
        QStringLiteral("Text(1)  = \"clock down\""),
        QStringLiteral("EndPrmText"),
        QString(),
        QStringLiteral("PrmText  = 3"),
        QStringLiteral("Text(1)  = \"10\""),
        QStringLiteral("Text(2)  = \"20\""),
        QStringLiteral("Text(3)  = \"30\""),
        QStringLiteral("Text(4)  = \"40\""),
        QStringLiteral("Text(5)  = \"50\""),
        QStringLiteral("EndPrmText"),
        QString(),
        QString(),
    };

    // Each Prm_Text_Ref names a PrmText list above by its number: 1 for the disable/enable texts,
    // 2 for the clock texts and 3 for the timebase list. Renumbering a list means changing the
    // references that point to it.
    appendBanner(lines, 86, QStringLiteral("Ext-User-Prm-Data-Def-List"));
    lines += QStringList{
        QStringLiteral("ExtUserPrmData=1 \"[SlotNumber]\""),
        QStringLiteral("Unsigned8 0 0-32"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QStringLiteral("ExtUserPrmData=2 \"Diagnostic Alarm\""),
        QStringLiteral("Bit(0) 0 0-1"),
        QStringLiteral("Prm_Text_Ref=1"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QStringLiteral("ExtUserPrmData=3 \"Process Alarm\""),
        QStringLiteral("Bit(1) 0 0-1"),
        QStringLiteral("Prm_Text_Ref=1"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QStringLiteral("ExtUserPrmData=4 \"Counter mode\""),
        QStringLiteral("Unsigned8 0 0-1"),
        QStringLiteral("Prm_Text_Ref=2"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QStringLiteral("ExtUserPrmData=5 \"Counter timebase (ms)\""),
        QStringLiteral("Unsigned8 1 1-5"),
        QStringLiteral("Prm_Text_Ref=3"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QStringLiteral("ExtUserPrmData=6 \"Counter high-limit\""),
        QStringLiteral("Unsigned16 65535 0-65535"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QStringLiteral("ExtUserPrmData=7 \"Counter low-limit\""),
        QStringLiteral("Unsigned16 0 0-65535"),
        QStringLiteral("EndExtUserPrmData"),
        QString(),
        QString(),
    };

    appendBanner(lines, 86, QStringLiteral("General DP Keywords"));
    lines += QStringList{
        QStringLiteral("GSD_Revision = 5"),
        QStringLiteral("Vendor_Name = \"") + Maker + QLatin1Char('"'),
        QStringLiteral("Model_Name = \"HD40213\""),
        QStringLiteral("Revision = \"1.00\""),
        QStringLiteral("Ident_Number = 0xAFEA"),
        QStringLiteral("Protocol_Ident = 0"),
        QStringLiteral("Station_Type = 0"),
        QStringLiteral("FMS_supp = 0"),
        QStringLiteral("Hardware_Release = \"V1.00\""),
        QStringLiteral("Software_Release = \"V1.00\""),
        QStringLiteral("Redundancy = 0"),
        QStringLiteral("Repeater_Ctrl_Sig = 2"),
        QStringLiteral("24V_Pins = 0"),
        QString(),
        QString(),
    };

    // The supported-rate list and the MaxTsdr list name the same ten rates in the same order.
    appendBanner(lines, 79, QStringLiteral("Supported baudrates"));
    lines += QStringList{
        QStringLiteral("9.6_supp = 1"),
        QStringLiteral("19.2_supp = 1"),
        QStringLiteral("45.45_supp = 1"),
        QStringLiteral("93.75_supp = 1"),
        QStringLiteral("187.5_supp = 1"),
        QStringLiteral("500_supp = 1"),
        QStringLiteral("1.5M_supp = 1"),
        QStringLiteral("3M_supp = 1"),
        QStringLiteral("6M_supp = 1"),
        QStringLiteral("12M_supp = 1"),
        QString(),
        QStringLiteral("MaxTsdr_9.6=15"),
        QStringLiteral("MaxTsdr_19.2=15"),
        QStringLiteral("MaxTsdr_45.45=15"),
        QStringLiteral("MaxTsdr_93.75=15"),
        QStringLiteral("MaxTsdr_187.5=15"),
        QStringLiteral("MaxTsdr_500=15"),
        QStringLiteral("MaxTsdr_1.5M=20"),
        QStringLiteral("MaxTsdr_3M=35"),
        QStringLiteral("MaxTsdr_6M=50"),
        QStringLiteral("MaxTsdr_12M=95"),
        QString(),
        QString(),
    };
}

// These are the only lines that depend on the counts: Max_Module, Max_Input_Len, Max_Output_Len
// and Max_Data_Len, their sum. For example, 100 input and 20 output bytes give Max_Data_Len=120
// and, from the caller, Max_Module=3.
void appendStationSections(QStringList &lines, const GsdByteCounts &counts, int moduleCount)
{
    appendBanner(lines, 79, QStringLiteral("Slave specific values"));
    lines += QStringList{
        QStringLiteral("OrderNumber=\"HD40213\""),
        QStringLiteral("Slave_Family = 9@") + Maker + QStringLiteral("@HD40213"),
        QStringLiteral("Implementation_Type = \"VPC3+\""),
        QStringLiteral("Info_Text=\"") + Maker + QStringLiteral(": ") + ProductLine + QLatin1Char('"'),
        QStringLiteral("Bitmap_Device = \"DPV0_1N\""),
        QStringLiteral("Bitmap_SF=\"DPV0_1S\""),
        QString(),
        QStringLiteral("Freeze_Mode_supp=1"),
        QStringLiteral("Sync_Mode_supp=1"),
        QStringLiteral("Fail_Safe=1"),
        QStringLiteral("Auto_Baud_supp=1"),
        QStringLiteral("Set_Slave_Add_supp=0"),
        QString(),
        QStringLiteral("Min_Slave_Intervall=6"),
        QString(),
        QStringLiteral("Modular_Station=1"),
        QStringLiteral("Max_Module=%1").arg(moduleCount),
        QStringLiteral("Modul_Offset=1"),
        QStringLiteral("Max_Input_Len=%1").arg(counts.inputBytes),
        QStringLiteral("Max_Output_Len=%1").arg(counts.outputBytes),
        QStringLiteral("Max_Data_Len=%1").arg(counts.inputBytes + counts.outputBytes),
        QStringLiteral("Max_Diag_Data_Len=15"),
        QString(),
        QStringLiteral("WD_Base_1ms_supp = 1"),
        QStringLiteral("Publisher_supp = 1"),
        QString(),
    };

    appendBanner(lines, 79, QStringLiteral("User-Prm-Data"));
    lines += QStringList{
        QStringLiteral("Max_User_Prm_Data_Len = 12"),
        QStringLiteral("Ext_User_Prm_Data_Const(0)= 0x00,0x00,0x00"),
        QString(),
    };

    // The two diagnostic areas name slots 1 and 2 whatever the module count.
    appendBanner(lines, 79, QStringLiteral("Modulstatus"));
    lines += QStringList{
        QStringLiteral("Unit_Diag_Area = 24 - 25"),
        QStringLiteral("Value(1)= \"Slot 1: Module error\""),
        QStringLiteral("Value(2)= \"Slot 1: Wrong module\""),
        QStringLiteral("Value(3)= \"Slot 1: No module\""),
        QStringLiteral("Unit_Diag_Area_End"),
        QStringLiteral("Unit_Diag_Area = 26 - 27"),
        QStringLiteral("Value(1)= \"Slot 2: Module error\""),
        QStringLiteral("Value(2)= \"Slot 2: Wrong module\""),
        QStringLiteral("Value(3)= \"Slot 2: No module\""),
        QStringLiteral("Unit_Diag_Area_End"),
        QString(),
        QString(),
    };
}

// Gives two uppercase hex digits, so 63 gives "3F" and 5 gives "05". Counts within MaxBytes keep
// both the length byte (at most 63) and the slot (at most 8) below 256, so the result stays at two
// digits.
QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// One module per started 64 bytes, each in a slot of its own; slots continue from `slot`.
// The configuration bytes use the special identifier format: 0x42 or 0x82 announce two bytes of
// maker data after one length byte (bytes - 1, byte structure, no consistency); the maker data
// are 0x00 and the slot number.
void appendModules(QStringList &lines, const QString &name, const QString &identifier, qint32 bytes, int &slot)
{
    // `rest` drops by 64 for each module, and `slot` is shared with the caller. For example, 100
    // input bytes from slot 1 give Module="DI  (PORT1)    " 0x42,0x3F,0x00,0x01, then Module="DI
    // (PORT2)    " 0x42,0x23,0x00,0x02, leaving slot at 3. Each module is followed by its slot
    // number as a line, then EndModule. A count of 0 or less writes no module.
    for (qint32 rest = bytes; rest > 0; rest -= GsdText::BytesPerModule, ++slot) {
        const int carried = qMin(rest, GsdText::BytesPerModule);
        lines << QStringLiteral("Module=\"%1  (PORT%2)    \" %3,0x%4,0x00,0x%5")
                     .arg(name)
                     .arg(slot)
                     .arg(identifier, hexByte(carried - 1), hexByte(slot))
              << QString::number(slot) << QStringLiteral("EndModule");
    }
}

} // namespace

// This is a ceiling division: 1 to 64 bytes give 1 module, 65 give 2 and 244 give 4, while 0 or a
// negative count gives 0.
int GsdText::moduleCount(qint32 bytes)
{
    return bytes > 0 ? (bytes - 1) / BytesPerModule + 1 : 0;
}

QStringList GsdText::lines(const GsdByteCounts &counts)
{
    // The sum feeds both Max_Module and the slot list, and it equals the number of modules
    // appendModules writes.
    const int modules = moduleCount(counts.inputBytes) + moduleCount(counts.outputBytes);
    QStringList lines;
    appendHeader(lines);
    appendFixedSections(lines);
    appendStationSections(lines, counts, modules);

    appendBanner(lines, 79, QStringLiteral("Module-Definition-List"));
    // Outputs continue numbering from the last input slot. With 100 input and 20 output bytes, DI
    // takes slots 1 and 2 and DO takes slot 3.
    int slot = 1;
    appendModules(lines, QStringLiteral("DI"), QStringLiteral("0x42"), counts.inputBytes, slot);
    appendModules(lines, QStringLiteral("DO"), QStringLiteral("0x82"), counts.outputBytes, slot);
    // The slot list runs from 1 to `modules`, so each Slot(n) refers to the module numbered n
    // above. For example, slot 3 reads Slot(3) = "Slot 3" 3 3.
    lines << QString() << QString() << QString() << QStringLiteral("SlotDefinition");
    // Each slot has its own module as default and as only choice.
    for (int f = 1; f <= modules; ++f)
        lines << QStringLiteral("Slot(%1) = \"Slot %1\" %1 %1").arg(f);
    lines << QStringLiteral("EndSlotDefinition") << QString() << QString() << QString() << QString();
    return lines;
}

QByteArray GsdText::bytes(const GsdByteCounts &counts)
{
    QByteArray result;
    for (const QString &line : lines(counts)) {
        // Every text above is ASCII, so Latin-1 gives the same bytes as any ANSI code page.
        result += line.toLatin1();
        // CR LF follows every line, including the trailing empty ones, so the file ends with
        // several blank lines.
        result += "\r\n";
    }
    return result;
}

// The result is true only when the device reports writing the whole array; a short write or -1
// compares unequal and gives false.
bool GsdText::write(const GsdByteCounts &counts, QIODevice &device)
{
    const QByteArray text = bytes(counts);
    return device.write(text) == text.size();
}

void writeGsdText(const QString &filePath, const GsdByteCounts &counts)
{
    // Repeating the check here keeps any caller from writing lengths, length bytes and slot
    // numbers outside what the helpers above assume.
    if (!counts.inRange()) {
        throw TarsidoError(filePath, QStringLiteral("The GSD file %1 cannot declare %2 input and %3 output bytes.")
                                         .arg(QDir::toNativeSeparators(filePath))
                                         .arg(counts.inputBytes)
                                         .arg(counts.outputBytes));
    }
    // A short write inside the callback returns false to writeFileAtomically.
    writeFileAtomically(filePath, [&](QIODevice &device) { return GsdText::write(counts, device); });
}
