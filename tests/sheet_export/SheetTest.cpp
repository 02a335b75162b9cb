/*
 * Feeds faulty sheets to readSheet and compares the start of the fault's text, which gives the
 * line and, where there is one, the field. The later tests run the real export program through the
 * shell, each in a temporary folder of its own. They judge it by its exit status, by the
 * complaints it sends to a file, and by the modules that it writes, leaves alone or refuses to
 * write.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/support/TempFolder.h"
#include "tools/sheet_export/Sheet.h"
#include "tools/sheet_export/SheetError.h"

namespace sheet_export {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A sheet, and how its fault's text begins.
using BadSheet = std::pair<std::string, std::string>;

// A sheet that passes gives "accepted", which matches no expected fault, so a missing refusal
// fails the test with a readable message.
std::string faultOf(const std::string& csv) {
  try {
    readSheet(csv, {});
    return "accepted";
  } catch (const SheetError& error) {
    return error.what();
  }
}

TEST(Sheet, RefusesABadRowByLineAndField) {
  // The blank row and the line break in a cell count as lines.
  const std::string head = "#field,Id,Name,Note\r\n#type,int,text,text\n\n7,1,\"two\nlines\",\n";
  const BadSheet cases[] = {
      {"8,1,a", "6: field Note: the row has no cell"},
      {"8,1,a,b,,c", "6: field Note: the row has cells after"},
      {"8,x,a,b", "6: field Id: \"x\" is not of type int"},
      {"7,1,a,b", "6: field (key): 7 is also the key of line 4"},
      {"07,1,a,b", "6: field (key): 07 is also the key of line 4"},
      {",1,a,b", "6: field (key): the key is empty"},
      {"8a,1,a,b", "6: field (key): \"8a\" is not of type int"},
      {"2147483648,1,a,b", "6: field (key): 2147483648 is out of range"},
      {"\"8,1,a,b", "6: field (key): unclosed quote"},
      {"8,1,\"a,b\n9,1,a,b\n", "6: field Name: unclosed quote"},
      {"8,1,\"a\"b,c", "6: field Name: text after the closing quote"},
  };
  for (const auto& [row, fault] : cases) EXPECT_THAT(faultOf(head + row), StartsWith(fault)) << row;
  // Here the keys are texts, so x is a proper key and is refused only for being there twice.
  EXPECT_THAT(faultOf("#field,A\n#type,int\nx,1\nx,2"), StartsWith("4: field (key): x is also"));
}

TEST(Sheet, RefusesACellThatIsNotOfItsType) {
  // Each cell goes between quotes in the CSV, so its commas do not split it, and a quote inside it
  // has to be doubled: [""1""] reaches the JSON parser as ["1"]. The record Goal has the fields x
  // and y, both int, so [[1]] fails because the absent y reads as null. The hundred thousand
  // nested brackets check that depth alone cannot bring the reader down.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"int", {"", " 1", "1 ", "1.0", "1e3", "0x1", "2147483648", "-2147483649"}},
      {"int?", {" ", "null"}},
      {"real", {"", "1,5", "1.5f", "1e999", "nan", "inf"}},
      {"int[]",
       {"", "1", "{}", "[1,]", "[1]x", "[1]\0x"s, "[1.5]", R"([""1""])", "[null]", "[[1]]", "[2147483648]"}},
      {"real[]", {"[1e999]", "[true]"}},
      {"text[]", {"[1]", R"([""\ud800""])", std::string(100'000, '[') + std::string(100'000, ']')}},
      {"Goal[]", {"[1,2]", "[[1]]", "[[1,2,3]]", "[[1,null]]", "[[1,2.5]]"}},
      // Cut short, a lone continuation, overlong, a surrogate, beyond the last code point, another encoding.
      {"text",
       {"\xE9\x92", "\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "\xD7\xEA\xCA\xAF"}},
  };
  for (const auto& [type, cells] : cases) {
    const std::string head = "#field,A,B\n#type,int," + type + "\n#record,Goal,x:int,y:int\n1,1,\"";
    for (const std::string& cell : cells) {
      // Only the first 20 bytes of a cell go into the message, since one cell is 200,000 bytes
      // long.
      EXPECT_THAT(faultOf(head + cell + '"'), StartsWith("4: field B: "))
          << type << ' ' << cell.substr(0, 20);
    }
  }
}

TEST(Sheet, RefusesABadDescription) {
  // The number is the line of the row at fault, or 1 when the #field or #type row is missing.
  // Description rows may come in another order, as in the case where #type stands before #field. A
  // record is usable only as the item of a list, hence the refusal of plain Goal even though it is
  // declared.
  const BadSheet cases[] = {
      {"", "1: the sheet has no #field row"},
      {"#field,A\n1,1", "1: the sheet has no #type row"},
      {"#field\n#type", "1: no fields"},
      {"#field,A\n#type,int\n#field,B", "3: a second #field row"},
      {"#type,int\n#field,2nd", "2: field \"2nd\": not a usable name"},
      {"#field,A \n#type,int", "1: field \"A \": not a usable name"},
      {"#field,名字\n#type,int", "1: field \"名字\": not a usable name"},
      {"#field,class\n#type,int", "1: field \"class\": not a usable name"},
      {"#field,,B\n#type,int,int", "1: field \"\": not a usable name"},
      {"#field,A,A\n#type,int,int", "1: field A: the name is used twice"},
      {"#field,A\n#type,int,int", "2: more types than fields"},
      {"#field,A,B\n#type,int", "2: field B: unknown type"},
      {"#field,A\n#type,int?[]", "2: field A: unknown type"},
      {"#field,A\n#type,Goal[]", "2: field A: unknown type"},
      {"#record,Goal,x:int\n#field,A\n#type,Goal", "3: field A: unknown type"},
      {"#record", "1: #record takes a name"},
      {"#record,real,x:int", "1: \"real\" is not a usable record name"},
      {"#record,Cell,x:int", "1: \"Cell\" is not a usable record name"},
      {"#record,Goal,x", "1: field x: a record's field is"},
      {"#record,Goal,x:int[]", "1: field x: a record's field is"},
      {"#record,Goal,x:int\n#record,Goal,y:int", "2: a second record"},
      {"#constants,colour\n#field,A\n#type,int", "1: #constants is"},
      {"#constants,number\n#field,A\n#type,text", "1: a sheet of constants has one field"},
      {"#constants,number\n#field,A\n#type,int\n5,1", "4: field (key): \"5\" is not a usable name"},
  };
  for (const auto& [csv, fault] : cases) EXPECT_THAT(faultOf(csv), StartsWith(fault)) << csv;
}

class Exporter : public testing::Test, protected app::test::TempFolder {
 protected:
  /// Whether the program ended well. It writes to out/, and its complaints to the file "errors".
  bool run(const std::string& file, const std::string& csv) const {
    using app::test::shellWord;
    // The sheet has to be in the folder before the program starts, as the command names it by its
    // bare file name.
    write(file, csv);
    // The cd makes "out" and "errors" land in the temporary folder. The folder and the program are
    // quoted for the shell, but `file` is not, so a test must give a name without spaces or
    // special characters.
    const std::string command = "cd " + shellWord(path(".")) + " && " + shellWord(EXPORT_PROGRAM) + ' ' +
                                file + " out HOST=h.example.com 2>errors";
    // The status is zero only if both the cd and the program succeeded.
    return std::system(command.c_str()) == 0;
  }
};

TEST_F(Exporter, NamesTheFileOfABadSheetAndWritesNothing) {
  const struct {
    std::string file, csv, errors;
  } cases[] = {
      {"Shop.csv", "#field,Price\n#type,int\n1,5\n2,free\n", "Shop.csv:4: field Price: \"free\" is not"},
      {"Shop-2.csv", "#field,A\n#type,int\n", "Shop-2.csv: the file's name"},
      {"Field.csv", "#field,A\n#type,int\n", "Field.csv: the file's name"},
      {"Goal.csv", "#field,A\n#type,Goal[]\n#record,Goal,x:int\n", "Goal.csv: a record is named like"},
  };
  for (const auto& [file, csv, errors] : cases) {
    EXPECT_FALSE(run(file, csv)) << file;
    EXPECT_THAT(read("errors"), StartsWith(errors));
    // The cases share one folder, so a stray "out" from an earlier case would be noticed here as
    // well.
    EXPECT_FALSE(fs::exists(path("out"))) << file;
  }
}

TEST_F(Exporter, RewritesTheHeaderOnlyWhenTheColumnsChange) {
  ASSERT_TRUE(run("Shop.csv", "#field,Price\n#type,int\n1,5\n"));
  const fs::path header = path("out/Shop.h");
  // Set back by an hour, the header shows a rewrite even where the file system's time stamps are
  // coarse. The time is then read back instead of computed, since the file system may round what
  // it is given.
  fs::last_write_time(header, fs::last_write_time(header) - std::chrono::hours(1));
  const auto written = fs::last_write_time(header);

  // A new row changes the data but not the columns, so the value 4321 may show up in the source
  // while the header keeps its old time.
  ASSERT_TRUE(run("Shop.csv", "#field,Price\n#type,int\n1,5\n9,4321\n"));
  EXPECT_TRUE(fs::last_write_time(header) == written);
  EXPECT_THAT(read("out/Shop.cpp"), HasSubstr("4321"));

  ASSERT_TRUE(run("Shop.csv", "#field,Cost\n#type,int\n1,5\n"));
  EXPECT_THAT(read("out/Shop.h"), HasSubstr("Cost"));
}

TEST_F(Exporter, OpensAModuleWithItsOriginAndFillsInTheSettings) {
  // A mark is filled wherever it occurs, here twice, while @OTHER@ stays because the command line
  // sets no such name.
  ASSERT_TRUE(run("Page.csv", "#workbook,页面.xlsx\n#field,Url\n#type,text\n1,@HOST@/@HOST@/@OTHER@\n"));
  EXPECT_THAT(read("out/Page.h"), StartsWith("// exported data from 页面.xlsx\n"));
  EXPECT_THAT(read("out/Page.cpp"), HasSubstr("\"h.example.com/h.example.com/@OTHER@\""));

  // Without a #workbook row the origin line is left out and the banner comes first.
  ASSERT_TRUE(run("Mode.csv", "#constants,number\n#field,number\n#type,int\nFirst,1\n"));
  EXPECT_THAT(read("out/Mode.h"), StartsWith("// auto generated. do not modify.\n"));
}

}  // namespace
}  // namespace sheet_export
