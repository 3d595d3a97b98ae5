/*
 * Serves a folder over HTTP on the loopback address until stopped. The order matters: the folder
 * is mounted and the logger set before the port is bound, and the address is printed only after
 * binding, when the real port is known.
 */
#include "apps/dropstep-edit/ServeCommand.h"

#include <httplib.h>

#include <filesystem>

int ServeFolder(const EditOptions& options, std::ostream& out) {
    if (!std::filesystem::is_directory(options.folder)) {
        out << "dropstep-edit: '" << options.folder << "' is not a folder\n";
        return 1;
    }
    httplib::Server server;
    // Files only from below the folder: the server refuses paths that climb out of it.
    if (!server.set_mount_point("/", options.folder)) {
        out << "dropstep-edit: cannot serve '" << options.folder << "'\n";
        return 1;
    }
    // Holds out by reference, so the stream must outlive the server. std::endl flushes each line,
    // so requests show up as they happen.
    server.set_logger([&out](const httplib::Request& request, const httplib::Response& response) {
        out << request.method << " " << request.path << " -> " << response.status << std::endl;
    });
    // Both ways of binding end in one value: the port in use, or a number not above 0 on failure.
    const int port = options.port == 0 ? server.bind_to_any_port("127.0.0.1")
                                       : (server.bind_to_port("127.0.0.1", options.port) ? options.port : -1);
    if (port <= 0) {
        out << "dropstep-edit: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    out << "Serving " << options.folder << " at http://127.0.0.1:" << port << "/ (Ctrl+C stops)" << std::endl;
    // Blocks while serving.
    return server.listen_after_bind() ? 0 : 1;
}
