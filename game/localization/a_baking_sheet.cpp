/*
 * Fetches one sheet tab over HTTP and can turn its JSON rows into CSV. Both getters go through
 * SendRequest, which builds the address and completes with the body, or with an empty text on
 * failure; GetCsv wraps the caller's callback so the body passes through JsonToCsv first. The
 * callbacks capture copies and never the object itself, so it need not outlive the request.
 */
#include "game/localization/a_baking_sheet.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/web_request.h"

namespace legion {

namespace {

// JSON rows are flat; a little depth leaves room for a nested cell without inviting abuse.
constexpr int kMaxRowDepth = 8;

// Strings are taken raw because their JSON text would add quotes and escapes to the cell.
std::string CellText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    return ToJsonText(value);
}

}  // namespace

std::string ABakingSheet::EscapeCsvField(std::string_view field) {
    // A field such as say "hi" comes out as "say ""hi""", which CSVReader reads back unchanged.
    if (field.find_first_of(",\"\n\r") == std::string_view::npos)
        return std::string(field);
    std::string out;
    out.reserve(field.size() + 4);
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string ABakingSheet::EncodePathSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a negative char would give a negative index into kHex. A space
    // becomes %20, a slash %2F, and a two-byte UTF-8 letter two escapes.
    for (unsigned char c : segment) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string ABakingSheet::JsonToCsv(std::string_view json) {
    JsonResult parsed = ParseJson(json, kMaxRowDepth);
    if (!parsed) {
        LogError("JsonToCsv: the sheet's answer is not JSON: " + parsed.error);
        return {};
    }
    const Json& rows = parsed.value;
    if (!rows.is_array()) {
        LogError("JsonToCsv: the sheet's answer is not a list of rows");
        return {};
    }
    // A first pass over all rows gathers the header, since a later row may bring a new key. It
    // also rejects a bad row before any CSV is written, so the result is never partial.
    std::vector<std::string> keys;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_object()) {
            LogError("JsonToCsv: row " + std::to_string(r) +
                     " of the sheet's answer is not an object");
            return {};
        }
        for (const auto& [key, value] : rows[r].items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
    }
    std::string csv;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k)
            csv += ',';
        csv += EscapeCsvField(keys[k]);
    }
    // An empty array has no keys and gives just this line break.
    csv += '\n';
    for (const Json& row : rows) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (k)
                csv += ',';
            // Cells are looked up by header key, so a missing one leaves only its comma: {"id":1}
            // and {"id":2,"en":"Hi"} give the lines "id,en", "1," and "2,Hi".
            auto it = row.find(keys[k]);
            if (it != row.end())
                csv += EscapeCsvField(CellText(*it));
        }
        csv += '\n';
    }
    return csv;
}

void ABakingSheet::SendRequest(const std::string& spreadsheetId, const std::string& tabName,
                               Done done) {
    // With no address the callback runs at once, inside this call, not later from the pump.
    if (baseAddress.empty()) {
        LogError("Error: the sheet service has no address (setting sheetServiceUrl)");
        if (done)
            done({});
        return;
    }
    std::string url = baseAddress;
    if (url.back() != '/')
        url += '/';
    url += EncodePathSegment(spreadsheetId) + "/" + EncodePathSegment(tabName);
    Log(url);
    WebRequest request;
    request.url = url;
    request.connectTimeoutSeconds = connectTimeoutSeconds;
    request.timeoutSeconds = timeoutSeconds;
    request.maxResponseBytes = maxResponseBytes;
    // Built now and captured by value, because the argument references may be gone when the answer
    // arrives.
    std::string what = spreadsheetId + "/" + tabName;
    WebRequests::Send(std::move(request), [what,
                                           done = std::move(done)](const WebResponse& response) {
        if (response.Ok()) {
            Log("Update Success " + what);
            if (done)
                done(response.body);
            return;
        }
        // A transport error's own text is preferred; without one the status is reported, such as
        // "HTTP 404".
        std::string error =
            response.error.empty() ? "HTTP " + std::to_string(response.statusCode) : response.error;
        LogError("Error: " + error);
        if (done)
            done({});
    });
}

void ABakingSheet::GetJson(const std::string& spreadsheetId, const std::string& tabName,
                           Done done) {
    SendRequest(spreadsheetId, tabName, std::move(done));
}

void ABakingSheet::GetCsv(const std::string& spreadsheetId, const std::string& tabName, Done done) {
    SendRequest(spreadsheetId, tabName, [done = std::move(done)](const std::string& body) {
        if (!done)
            return;
        // An empty body skips the parser, which would log a second error for a request that
        // already failed.
        done(body.empty() ? std::string() : JsonToCsv(body));
    });
}

}  // namespace legion
