// ABakingSheet: downloads one tab of the online language sheet through the sheet-to-JSON web
// service and turns its JSON rows into language-table CSV. Authoring only: the running game
// reads its texts from assets/lang/language.csv and never needs the network for them.
//
//     ABakingSheet baking;
//     baking.baseAddress = env.Setting("sheetServiceUrl");   // "https://…/", ends with "/"
//     baking.GetCsv(sheetId, "Language", [](const std::string& csv) { … });
//     // … WebRequests::Pump() runs the callback on this thread when the answer is in
//
// Every failure (the service off, a refused address, a transport error, an HTTP error, a
// body over the size cap, an answer that is not rows) is logged and completes with an empty
// text, so nothing downstream changes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace legion {

class ABakingSheet {
  public:
    using Done = std::function<void(const std::string& text)>;

    std::string baseAddress;                 // the service's address, ending in "/"; empty: off
    double connectTimeoutSeconds = 10;       // real time
    double timeoutSeconds = 30;              // real time, the whole exchange
    std::size_t maxResponseBytes = 4 << 20;  // a longer answer fails the request

    // Completes with the sheet tab's CSV (JsonToCsv of the answer), or an empty text.
    void GetCsv(const std::string& spreadsheetId, const std::string& tabName, Done done);
    // Completes with the answer's body, or an empty text.
    void GetJson(const std::string& spreadsheetId, const std::string& tabName, Done done);
    // GET baseAddress + spreadsheetId + "/" + tabName (both percent-encoded as path segments,
    // so neither can reach another path or host); logs the address, then "Update Success …" or
    // "Error: …", and completes with the body or an empty text.
    void SendRequest(const std::string& spreadsheetId, const std::string& tabName, Done done);

    // A JSON array of objects (one per sheet row, column name → value) as CSV: a header of
    // every key in order of first appearance, then one line per object with its values in the
    // header's order (an absent key gives an empty field), each line ended by "\n". Strings are
    // written as they are, numbers and booleans as JSON writes them, null as an empty field,
    // nested arrays and objects as their JSON text. Anything that is not such an array is
    // logged and gives an empty text.
    static std::string JsonToCsv(std::string_view json);
    // The field in double quotes, inner quotes doubled, when it holds a comma, a double quote, a
    // line feed or a carriage return; otherwise unchanged.
    static std::string EscapeCsvField(std::string_view field);
    // `segment` percent-encoded for one path segment of an address (unreserved characters kept).
    static std::string EncodePathSegment(std::string_view segment);
};

}  // namespace legion
