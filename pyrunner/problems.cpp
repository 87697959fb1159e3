// Reports of errors in German at the student's line: syntax errors, exceptions, endless
// recursion. Python's own words come from its traceback module.
#include "pyrunner/problems.h"

#include "pyrunner/engine.h"
#include "pyrunner/memoryGuard.h"

#include <array>
#include <utility>

namespace py = pybind11;

namespace pyrunner::detail {

namespace {

// Python's syntax messages, by how they begin, in a student's words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> syntaxHints {{
    {"expected ':'", "Hier fehlt ein Doppelpunkt."},
    {"unexpected indent", "Diese Zeile ist weiter eingerückt als die Zeile davor."},
    {"expected an indented block", "Hier fehlt ein eingerückter Block."},
    {"unindent does not match", "Die Einrückung passt zu keiner Zeile darüber."},
    {"inconsistent use of tabs", "Tabulatoren und Leerzeichen sind gemischt."},
    {"unterminated", "Eine Zeichenkette wird nicht beendet."},
    {"unexpected EOF", "Der Code endet mitten in einer Anweisung."},
    {"'(' was never closed", "Eine Klammer wird nicht geschlossen."},
    {"'[' was never closed", "Eine Klammer wird nicht geschlossen."},
    {"'{' was never closed", "Eine Klammer wird nicht geschlossen."},
    {"unmatched", "Hier wird eine Klammer geschlossen, die nie geöffnet wurde."},
    {"closing parenthesis", "Die Klammern passen nicht zueinander."},
    {"invalid character", "Hier steht ein Zeichen, das Python nicht kennt."},
    {"cannot assign to", "Hierhin kann nichts zugewiesen werden."},
    {"'return' outside function", "return steht außerhalb einer Funktion."},
    {"invalid syntax. Perhaps you forgot a comma?", "Hier fehlt wohl ein Komma."},
}};
constexpr std::string_view otherSyntax = "Der Code ist hier nicht richtig geschrieben.";

// Up to five open calls are listed in full; of a longer chain the outermost one and the four
// deepest remain.
constexpr std::size_t firstCallsShown = 1;
constexpr std::size_t lastCallsShown = 4;
// Passed on negated, which makes the traceback module keep the last entries, those nearest the
// error, instead of the first.
constexpr int tracebackEntries = 8;

// The object's str() as UTF-8. A failure in either step gives an empty string and leaves no Python
// error set, so the rest of a report can still be built.
std::string text(py::handle object)
{
    PyObject *asText = PyObject_Str(object.ptr());
    Py_ssize_t length = 0;
    const char *bytes = asText ? PyUnicode_AsUTF8AndSize(asText, &length) : nullptr;
    std::string result = bytes ? std::string(bytes, std::size_t(length)) : std::string();
    Py_XDECREF(asText);
    PyErr_Clear();
    return result;
}

// Anything but an int, such as the None that a syntax error may carry as its lineno, becomes 0,
// which in a Problem means unknown.
int whole(py::handle value)
{
    return PyLong_Check(value.ptr()) ? int(PyLong_AsLong(value.ptr())) : 0;
}

std::string syntaxHint(std::string_view pythonMessage)
{
    // The first entry that fits wins. A plain "invalid syntax" is shorter than the entry about the
    // comma, so it falls through to the general sentence.
    for (const auto &[start, hint] : syntaxHints) {
        if (pythonMessage.starts_with(start))
            return std::string(hint);
    }
    return std::string(otherSyntax);
}

// If the formatting itself fails, the result is empty and Problem::text() leaves that section out.
std::string traceback(const py::error_already_set &error, bool withFrames)
{
    try {
        const py::module_ tracebackModule = py::module_::import("traceback");
        const py::object lines = withFrames
            ? tracebackModule.attr("format_exception")(error.type(), error.value(), error.trace(),
                                                       -tracebackEntries)
            : tracebackModule.attr("format_exception_only")(error.type(), error.value());
        std::string words;
        for (const py::handle line : lines)
            words += text(line);
        while (!words.empty() && words.back() == '\n')
            words.pop_back();
        return words;
    } catch (const py::error_already_set &) {
        return {};
    }
}

// The deepest line of the file that the exception passed through.
int lineInTheFile(const py::error_already_set &error)
{
    int line = 0;
    for (py::handle entry = error.trace(); entry && !entry.is_none();
         entry = entry.attr("tb_next")) {
        const py::object fileName = entry.attr("tb_frame").attr("f_code").attr("co_filename");
        if (text(fileName) == sourceName)
            line = whole(entry.attr("tb_lineno"));
    }
    return line;
}

// Traceback lists the lines of the file only where linecache knows its text.
void showSourceTo(std::string_view source)
try {
    // Any Python error in here is dropped: the report then merely lacks the source lines.
    const py::str name(sourceName.data(), sourceName.size());
    const py::str code(source.data(), source.size());
    const py::object lines = code.attr("splitlines")(true);
    // An entry holds size, modification time, lines and full name. With None for the time,
    // linecache.checkcache() keeps the entry instead of looking for a file of this name on disk.
    py::module_::import("linecache").attr("cache")[name]
        = py::make_tuple(source.size(), py::none(), lines, name);
} catch (const py::error_already_set &) { }

std::string exceptionWords(const py::error_already_set &error)
{
    if (error.matches(PyExc_SystemExit))
        return "Eine eigene Suche kann das Programm nicht beenden.";
    // A MemoryError that the student's code raises itself, without a refusal, keeps its own words.
    // The flag outlives the bound, as limitMemory(0) does not reset it.
    if (error.matches(PyExc_MemoryError) && memoryRefused())
        return "Die Suche braucht mehr Speicher, als sie bekommt.";
    return text(error.value());
}

std::string openCallsText(const std::vector<Call> &openCalls)
{
    if (openCalls.empty())
        return {};
    std::string shown = "Offene Aufrufe: ";
    for (std::size_t i = 0; i < openCalls.size(); ++i) {
        // With ten calls, 1 to 5 are skipped and 0 and 6 to 9 shown; with five, 1 + 4 < 5 is false
        // and nothing is skipped. The sum avoids size() - lastCallsShown, which would wrap around
        // for short chains.
        const bool skipped = i >= firstCallsShown && i + lastCallsShown < openCalls.size();
        if (skipped && i == firstCallsShown)
            shown += " → …";
        if (skipped)
            continue;
        shown += (i ? " → " : "") + openCalls[i].text;
    }
    return shown;
}

} // namespace

Problem syntaxProblem(const py::error_already_set &error)
{
    Problem problem;
    // IndentationError and TabError derive from SyntaxError and come this way too. For other
    // exceptions line and column stay 0.
    if (error.matches(PyExc_SyntaxError)) {
        const py::handle value = error.value();
        problem.line = whole(value.attr("lineno"));
        problem.column = whole(value.attr("offset"));
        problem.message = "Syntaxfehler in Zeile " + std::to_string(problem.line) + ", Spalte "
            + std::to_string(problem.column) + ": " + syntaxHint(text(value.attr("msg")));
    } else {
        problem.message = "Syntaxfehler: " + std::string(otherSyntax);
    }
    problem.pythonWords = traceback(error, false);
    return problem;
}

Problem runProblem(const py::error_already_set &error, const std::vector<Call> &openCalls,
                   std::string_view source, int fallbackLine)
{
    Problem problem;
    const int line = lineInTheFile(error);
    problem.line = line > 0 ? line : fallbackLine;
    const std::string words = exceptionWords(error);
    // An exception without text, as from a bare raise ValueError, ends after the type's name, with
    // no colon left hanging.
    problem.message = "Fehler in Zeile " + std::to_string(problem.line) + ": "
        + Py_TYPE(error.value().ptr())->tp_name + (words.empty() ? "" : ": " + words);
    problem.openCalls = openCallsText(openCalls);
    // Has to come before traceback(), which looks up the source lines while it formats.
    showSourceTo(source);
    problem.pythonWords = traceback(error, true);
    return problem;
}

// No exception is at hand here, so pythonWords stays empty and the report ends with the open
// calls.
Problem depthProblem(const std::vector<Call> &openCalls, int line)
{
    Problem problem;
    problem.line = line;
    problem.message = "Die Suche ruft sich endlos auf: " + std::to_string(depthLimit)
        + " Aufrufe sind offen. Wird das Feld markiert, bevor die Suche weitergeht?";
    problem.openCalls = openCallsText(openCalls);
    return problem;
}

Problem pythonMissing(const std::string &why)
{
    return {0, 0, pythonMissingMessage, {}, why};
}

} // namespace pyrunner::detail
