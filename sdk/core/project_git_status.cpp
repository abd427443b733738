/*
 * Reads the recorded revisions from a JSON resource, keeps them for the rest of the process and
 * can write them to the log.
 */
#include "sdk/core/project_git_status.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/core/utilities/serializing_utility.h"

namespace com::zembrix::sdk {
namespace {

using utilities::SerializingUtility;

ProjectGitStatus::Revisions ReadRevisions() {
  const auto text = engine::Resources::Find(fmt::format("{}.json", ProjectGitStatus::RESOURCE_PATH));
  const std::optional<Value> document = text ? SerializingUtility::FromJson(*text) : std::nullopt;
  // A missing resource, unreadable JSON and a document that is not an object all end here. An
  // empty object passes and gives no entries.
  if (!document || !document->Is<Dictionary>()) return {{"ERROR", "ERROR"}};
  ProjectGitStatus::Revisions revisions;
  for (const auto& [repository, revision] : document->As<Dictionary>()) revisions[repository] = revision.ToString();
  return revisions;
}

}  // namespace

const ProjectGitStatus::Revisions& ProjectGitStatus::GitRevisions() {
  // Read on the first call only, so a failed read is kept as well.
  static const Revisions revisions = ReadRevisions();
  return revisions;
}

void ProjectGitStatus::TEST() {
  Dictionary revisions;
  for (const auto& [repository, revision] : GitRevisions()) revisions[repository] = revision;
  engine::Log::Error("{}", SerializingUtility::ToJson(revisions));
}

}  // namespace com::zembrix::sdk
