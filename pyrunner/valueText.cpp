// Describes values without running any of the student's code: only built-in types are shown.
#include "pyrunner/valueText.h"

namespace pyrunner::detail {

namespace {

constexpr std::size_t longestText = 40;
constexpr Py_ssize_t mostItems = 8;
constexpr int deepest = 3;

bool plain(PyObject *value, int depth)
{
    if (value == Py_None || PyBool_Check(value) || PyLong_CheckExact(value)
        || PyFloat_CheckExact(value))
        return true;
    // The outermost string is cut before repr copies it; one inside a list would be copied whole.
    if (PyUnicode_CheckExact(value))
        return depth == 0 || PyUnicode_GetLength(value) <= Py_ssize_t(longestText);
    if (depth >= deepest || !(PyTuple_CheckExact(value) || PyList_CheckExact(value)))
        return false;
    const Py_ssize_t size = PySequence_Fast_GET_SIZE(value);
    if (size > mostItems)
        return false;
    for (Py_ssize_t i = 0; i < size; ++i) {
        if (!plain(PySequence_Fast_GET_ITEM(value, i), depth + 1))
            return false;
    }
    return true;
}

// Cuts at a character's start, not inside one of UTF-8's multi-byte sequences.
std::string shortened(std::string text)
{
    if (text.size() <= longestText)
        return text;
    std::size_t end = longestText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "…";
}

std::string utf8(PyObject *text)
{
    Py_ssize_t length = 0;
    const char *bytes = text ? PyUnicode_AsUTF8AndSize(text, &length) : nullptr;
    if (!bytes) {
        PyErr_Clear();
        return {};
    }
    return std::string(bytes, std::size_t(length));
}

std::string typeText(PyObject *value)
{
    return std::string("<") + Py_TYPE(value)->tp_name + ">";
}

} // namespace

std::string valueText(PyObject *value)
{
    if (!value)
        return {};
    if (!plain(value, 0))
        return typeText(value);
    PyObject *shown = value;
    if (PyUnicode_CheckExact(value) && PyUnicode_GetLength(value) > Py_ssize_t(longestText))
        shown = PyUnicode_Substring(value, 0, Py_ssize_t(longestText));
    else
        Py_INCREF(shown);
    PyObject *repr = shown ? PyObject_Repr(shown) : nullptr;
    Py_XDECREF(shown);
    std::string text = utf8(repr);
    Py_XDECREF(repr);
    if (text.empty()) {
        PyErr_Clear();
        return typeText(value);
    }
    return shortened(std::move(text));
}

} // namespace pyrunner::detail
