#pragma once
// A plain lazy singleton: AutoSingleton<T>::Instance() builds the one T on first use and returns it ever
// after.
//
//   class Tool : public veko::AutoSingleton<Tool> {
//       friend class veko::AutoSingleton<Tool>;  // the constructor may stay private
//       Tool() = default;
//   };
//   Tool::Instance().DoSomething();
//
// Any thread: concurrent first readers wait for the one construction and all get the same object. The object
// is never destroyed, so worker threads and other singletons can still use it while the process exits.

namespace veko {

template <typename T>
class AutoSingleton {
public:
    static T& Instance() {
        static T* const instance = new T();
        return *instance;
    }

protected:
    AutoSingleton() = default;
    ~AutoSingleton() = default;
};

}  // namespace veko
