#include "core/helpers/process_helper.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#define BOOST_PROCESS_USE_STD_FS
#include <fmt/core.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/read.hpp>
#include <boost/process/async_pipe.hpp>
#include <boost/process/child.hpp>
#include <boost/process/exe.hpp>
#include <boost/process/extend.hpp>
#include <boost/process/io.hpp>
#include <boost/process/search_path.hpp>
#include <boost/process/start_dir.hpp>

namespace OrvModel {
namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
namespace process = boost::process;

std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!quoted && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            inArgument = false;
            continue;
        }
        if (!std::exchange(inArgument, true)) {
            arguments.emplace_back();
        }
        if (text.substr(i).starts_with("\\\"")) {
            arguments.back() += text[++i];
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else {
            arguments.back() += text[i];
        }
    }
    return arguments;
}

fs::path FindProgram(const std::string& exe) {
    const fs::path program = fs::path(exe).has_parent_path() ? fs::absolute(exe) : process::search_path(exe);
    if (program.empty()) {
        throw fs::filesystem_error("no such program", exe,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return program;
}

class CapturedProcess final : public Process {
public:
    CapturedProcess(std::string program, std::vector<std::string> arguments, const fs::path& directory) {
        // Built here because the library's own list mishandles an empty argument.
        std::vector<char*> commandLine{program.data()};
        for (std::string& argument : arguments) {
            commandLine.push_back(argument.data());
        }
        commandLine.push_back(nullptr);
        child_ = process::child(
            process::exe = program, process::start_dir = directory.string(), process::std_out > outputPipe_,
            process::std_err > errorPipe_,
            process::extend::on_setup([&](auto& executor) { executor.cmd_line = commandLine.data(); }));
    }

    ~CapturedProcess() override {
        // The question collects a child that has ended, and only a running one has to be let go.
        if (std::error_code ignored; child_.running(ignored)) {
            child_.detach();
        }
    }

    int Id() const override { return child_.id(); }

    int WaitForExit() override {
        // Both at once: a child that fills the pipe nobody reads would never end.
        const auto untilClosed = [](const boost::system::error_code&, std::size_t) {};
        asio::async_read(outputPipe_, asio::dynamic_buffer(output_), untilClosed);
        asio::async_read(errorPipe_, asio::dynamic_buffer(error_), untilClosed);
        context_.run();
        child_.wait();
        return child_.exit_code();
    }

    const std::string& StandardOutput() const override { return output_; }
    const std::string& StandardError() const override { return error_; }

private:
    std::string output_;
    std::string error_;
    asio::io_context context_;
    process::async_pipe outputPipe_{context_};
    process::async_pipe errorPipe_{context_};
    process::child child_;
};

}  // namespace

std::unique_ptr<Process> ProcessHelper::Run(const std::string& exe, const std::string& arguments,
                                            const std::string& workingDirectory, bool waitExit) {
    const fs::path directory = fs::weakly_canonical(fs::current_path() / workingDirectory);
    try {
        // The library would start the program in the current directory instead.
        if (!fs::is_directory(directory)) {
            throw fs::filesystem_error("cannot start in", directory,
                                       std::make_error_code(std::errc::not_a_directory));
        }
        auto started =
            std::make_unique<CapturedProcess>(FindProgram(exe), SplitArguments(arguments), directory);
        if (waitExit && started->WaitForExit() != 0) {
            throw std::runtime_error(started->StandardOutput() + " " + started->StandardError());
        }
        return started;
    } catch (const std::exception&) {
        std::throw_with_nested(
            std::runtime_error(fmt::format("dir: {}, command: {} {}", directory.string(), exe, arguments)));
    }
}

}  // namespace OrvModel
