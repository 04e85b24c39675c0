#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace reef::standin {

/// An SQLite file that only its owner can read and only one process can have open. What is committed survives a kill.
/// A commit does not wait for the disk, so a power cut may lose the last ones, though never half of one.
class Database {
public:
    using Argument = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    /// Runs one statement, a literal, with its "?" filled in. Every failure throws.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Argument> arguments = {});
    /// Commits all of `work`, or nothing of it when it throws.
    void Transact(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(std::string_view sql);
    void Check(int status) const;

    std::string path;
    std::unique_ptr<sqlite3, Close> connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

}  // namespace reef::standin
