/*
 * Keeps a list of paths, newest first, without duplicates and at most MaxRecentFiles long; paths
 * match only when their strings are identical.
 */
#include "RecentFiles.h"

#include <algorithm>

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
  // Removing the path first moves a known one to the front instead of listing it twice.
  list = WithoutRecentFile(std::move(list), path);
  list.insert(list.begin(), path);
  if (list.size() > MaxRecentFiles) list.resize(MaxRecentFiles);
  return list;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path) {
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  return list;
}

std::vector<std::string> CleanRecentFiles(const std::vector<std::string>& stored) {
  std::vector<std::string> list;
  for (const std::string& path : stored) {
    // The first occurrence of a repeated path keeps its place.
    if (path.empty() || std::find(list.begin(), list.end(), path) != list.end()) continue;
    list.push_back(path);
    if (list.size() == MaxRecentFiles) break;
  }
  return list;
}
