#pragma once
// The installer's road through its windows: terms, program folder,
// installation; "Cancel" on any of them ends it.
#include <QObject>
#include <functional>
#include <memory>

namespace sv {

class FolderWindow;
class InstallWindow;
class Registry;
class TermsWindow;
struct InstallServices;

class UpdateFlow final : public QObject {
 public:
  UpdateFlow(std::function<InstallServices()> services, const Registry& registry, QString start_dir);
  ~UpdateFlow() override;

  void start();
  TermsWindow* terms() const { return terms_.get(); }
  FolderWindow* folder() const { return folder_.get(); }
  InstallWindow* install() const { return install_.get(); }
  bool ended() const { return ended_; }
  std::function<void()> on_end = [] {};

 private:
  void agree();
  void proceed();
  void end();

  std::function<InstallServices()> services_;
  const Registry& registry_;
  QString start_dir_;
  std::unique_ptr<TermsWindow> terms_;
  std::unique_ptr<FolderWindow> folder_;
  std::unique_ptr<InstallWindow> install_;
  bool ended_ = false;
};

}  // namespace sv
